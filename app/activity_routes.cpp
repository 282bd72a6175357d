#include "app/activity_routes.h"

#include "activities/face_spa/face_spa.h"
#include "app/routes.h"

// One line per activity: its choice number on the selection screen and its scene factory.
void registerActivities() {
    routes::registerActivity(routes::kFaceSpa, &Face_Spa::createScene);
}
