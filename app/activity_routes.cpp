#include "app/activity_routes.h"

#include "app/routes.h"

// One line per activity: its choice number on the selection screen and its scene factory.
void registerActivities() {
}
