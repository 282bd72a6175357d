/*
 * Checks the text dump of a scene tree by comparing it whole, so a change in spacing, field order
 * or number format shows up here. One test builds a small tree with unusual values in each field,
 * and the other dumps a bare layer.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/scene/dump.h"

namespace {

using DumpTest = coretest::EngineTest;

TEST_F(DumpTest, OneLinePerNodeInDrawOrderWithEveryField) {
    coretest::TestScreen s = coretest::makeScreen("Main_Screen");
    ze::Sprite* play = ze::Sprite::create("play.png");  // missing: the name still shows
    play->setPosition(378, 130);
    play->setRotation(-10);
    s.layer->addChild(play);
    ze::Node* marker = ze::Node::create();
    marker->setPosition(0.5f, -2);
    marker->setScale(0.25f, 2);
    marker->setOpacity(7);
    marker->setVisible(false);
    marker->setTag(10);
    marker->setGlobalZOrder(-1);
    // Negative zero must print as a plain 0, so that equal trees give equal text.
    marker->setRotation(-0.0f);
    // The local z of -3 puts the marker's line before the sprite's, although it is the later
    // child.
    s.layer->addChild(marker, -3);  // added later, drawn first
    EXPECT_EQ(ze::dumpTree(*s.scene),
              "scene pos=384,1024 scale=1,1 rot=0 opacity=255 visible=1 tag=-1 z=0 gz=0\n"
              "  layer Main_Screen pos=0,0 scale=1,1 rot=0 opacity=255 visible=1 tag=-1 z=0 gz=0\n"
              "    node pos=0.5,-2 scale=0.25,2 rot=0 opacity=7 visible=0 tag=10 z=-3 gz=-1\n"
              "    sprite \"play.png\" pos=378,130 scale=1,1 rot=-10 opacity=255 visible=1 tag=-1 z=0 gz=0\n");
}

TEST_F(DumpTest, PlainLayerHasNoScreenName) {
    EXPECT_EQ(ze::dumpTree(*ze::Layer::create()),
              "layer pos=0,0 scale=1,1 rot=0 opacity=255 visible=1 tag=-1 z=0 gz=0\n");
}

}  // namespace
