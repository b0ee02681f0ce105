#pragma once

#include <QImage>
#include <string>
#include <vector>

class TForm1;

// What hidden pictures keep from earlier events. A tavern or shop click
// hides an unoffered place without clearing its picture and tooltip, and
// selling hides a slot with its item's picture still in it: nothing a user
// can see, and no handler ever clears it, but the window's state holds it.
// Undo puts it back after the handlers have run, so that an undone step
// leaves no trace at all.
class HiddenLeftovers {
public:
    static HiddenLeftovers Capture(TForm1& form);
    // Gives each picture hidden then and now what it held then.
    void restore(TForm1& form) const;

private:
    struct Kept {
        std::string name;
        bool hidden;
        std::string picture;
        QImage image;
        std::string hint;
    };
    std::vector<Kept> m_kept;
};
