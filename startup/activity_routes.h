#pragma once
// Registers the four activities' scene factories with the route table.
void registerActivities();
