#pragma once
// The activity kit: the mechanics the four activity screens share.
// It sits in the activities layer: it uses engine/core, state/state.h and the helpers
// every screen shares (screens/screen_helpers.h: placing pictures, numbered file names,
// the sparkle sound), never an activity. Each piece is small and general; the numbers,
// files and orders of one activity stay in that activity.
//
//   tool.h       pickable marker (255/254), box overlap, DragTool (follow, probe, slide
//                home), the second-finger rule putBackBeforeTaking
//   shower.h     the spas' shower (tool, water, looping sound, release), the rubbing release
//   treatment.h  a treatment's fade step fadeBy, the finishing settle, popUnder, the tags
//   spa_room.h   the spas' tool pages, shelf, arrows, hit probe, markers, parked emitters
//   pages.h      ToolPages: sliding holder, next/previous arrows, press pulse, layer_opacity
//   strip.h      StripView (settles on whole items, arrows/hints where more lies, the
//                idle peek); ThumbStrip: vertical thumbnail strip; contentPoint; the tap
//                rule isTap; the chosen thumbnail's pulse and the choice sparkle
//   rub_sound.h  RubSound: one rub sound per 0.5 s under the keyed timer "rub_Sound"
//   parking.h    parkingPoint(), park()
//   reaction.h   GirlReaction: her half-second smile at a finished step or a new item,
//                and now and then a cheer (never twice within two seconds)
//
// A finger cancelled rather than lifted ends like a lifted one: the pieces keep no
// finger state, and the screens' base (screens/screen.h) sends a cancelled finger to
// the screen's touchesEnded, which releases the tool as for a lift.
#include "activities/kit/pages.h"
#include "activities/kit/parking.h"
#include "activities/kit/reaction.h"
#include "activities/kit/rub_sound.h"
#include "activities/kit/shower.h"
#include "activities/kit/spa_room.h"
#include "activities/kit/strip.h"
#include "activities/kit/tool.h"
#include "activities/kit/treatment.h"
