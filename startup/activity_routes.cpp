#include "startup/activity_routes.h"

#include "activities/body_spa/spa_view.h"
#include "activities/dressup/dressup_view.h"
#include "activities/face_spa/face_spa.h"
#include "activities/makeup/makeup_view.h"
#include "state/routes.h"

// One line per activity: its choice number on the selection screen and its scene factory.
void registerActivities() {
    routes::registerActivity(routes::kFaceSpa, &Face_Spa::createScene);
    routes::registerActivity(routes::kBodySpa, &spa_view::createScene);
    routes::registerActivity(routes::kMakeup, &Makeup_View::createScene);
    routes::registerActivity(routes::kDressup, &Dressup_view::createScene);
}
