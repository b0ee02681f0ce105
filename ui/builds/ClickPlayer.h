#pragma once

#include <optional>

#include "ui/builds/WindowState.h"

class TForm1;

// Where the main window should end up. The tavern and shop are left as the
// clicks leave them when not given.
struct ClickTarget {
    WindowState state;
    bool keepTavern = false;  // true: the state's tavern is shown at the end
    bool keepShop = false;    // true: the state's shop is shown at the end
};

// Brings the main window to the target by running the handlers that a
// user's clicks and typing run, in a user's order: the hero's tavern and
// portrait, the level buttons, the inventory slots that must go, the shops
// and goods to buy into the slots in order, the extra-bonus inputs. The
// window cannot tell it from a person. Each click is one event: a failure
// goes to the standard error report and the next click follows.
//
// A slot can only be bought into when every slot before it is filled, so an
// empty slot before a filled one is bought into and emptied again.
void PlayTo(TForm1& form, const ClickTarget& target);

// The build as a user would click it in: the hero's tavern left in front,
// the extras typed as plain numbers, the shop where the last purchase left it.
void PlayBuild(TForm1& form, const Build& build);
