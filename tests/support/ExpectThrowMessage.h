#pragma once

#include <gtest/gtest.h>

#include <string>

// EXPECT_THROW_MSG(statement, Exception, message): the statement throws an
// Exception whose what() is exactly the message. A failure's text is what
// the user reads, so error tests check it, not only the type.
#define EXPECT_THROW_MSG(statement, exception, message)                             \
    do {                                                                            \
        bool vexloThrew = false;                                                    \
        std::string vexloWhat;                                                      \
        try {                                                                       \
            statement;                                                              \
        } catch (const exception& vexloError) {                                     \
            vexloThrew = true;                                                      \
            vexloWhat = vexloError.what();                                          \
        }                                                                           \
        if (vexloThrew)                                                             \
            EXPECT_EQ(vexloWhat, std::string(message)) << "thrown by: " #statement; \
        else                                                                        \
            ADD_FAILURE() << #statement " throws no " #exception;                   \
    } while (false)
