/*
 * Defines the program directory and the tavern currently shown, shared across the model.
 */
#include "model/CommonSub.h"

std::string AppPath;
int CurrentPub = 1;
