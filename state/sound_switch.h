#pragma once
// The sound switch: 0 is off, any other value on. Sets isMusicOn, stores it and
// sets the music and effects volumes. GameApp::setMusicStatus is the same call.
void setMusicStatus(float on);
