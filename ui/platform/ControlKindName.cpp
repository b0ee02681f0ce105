/*
 * Maps each ControlKind to a lower-case, hyphenated name, with one case for every enumerator.
 */
#include "ui/platform/ControlKindName.h"

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form:
            return "form";
        case ControlKind::Label:
            return "label";
        case ControlKind::StaticText:
            return "static-text";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Memo:
            return "memo";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Button:
            return "button";
        case ControlKind::BitButton:
            return "bit-button";
        case ControlKind::GroupBox:
            return "group-box";
        case ControlKind::PageControl:
            return "page-control";
        case ControlKind::TabSheet:
            return "tab-sheet";
        case ControlKind::StatusBar:
            return "status-bar";
        case ControlKind::Shape:
            return "shape";
    }
    // Reached only for a value that matches no enumerator, such as one cast from an integer. The
    // switch has no default, so every kind must have its own case above.
    return "control";
}
