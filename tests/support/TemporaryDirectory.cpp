/*
 * Makes the QTemporaryDir when constructed and throws with Qt's error text if it could not be
 * created. Otherwise it keeps the path as a std::string for path() and file().
 */
#include "tests/support/TemporaryDirectory.h"

#include <stdexcept>

TemporaryDirectory::TemporaryDirectory() {
    if (!m_directory.isValid())
        throw std::runtime_error("cannot create a temporary directory: " +
                                 m_directory.errorString().toStdString());
    m_path = m_directory.path().toStdString();
}

std::string TemporaryDirectory::file(const std::string& relative) const {
    return m_path + "/" + relative;
}
