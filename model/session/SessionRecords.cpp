/*
 * Pairs the opened game records with the opened item catalogue.
 */
#include "model/session/SessionRecords.h"

SessionRecords OpenedSessionRecords() {
    return {OpenedGameRecords(), OpenedItemCatalogue()};
}
