#pragma once
// Mouse input reaching the controls of a window, from their widgets or from
// a hit test: the press, the moves and the release go to the control's own
// handlers, and a release that ends a press on the same control makes a
// click (left button, released inside it) or asks for its context menu
// (right button). Each window keeps one of these for its controls.
#include "controls/Controls.h"

class ClickSynthesis {
public:
    void mouseDown(ControlHost& host, Control& c, const MouseArgs& a);
    void mouseMove(ControlHost& host, Control& c, const MouseArgs& a);
    void mouseUp(ControlHost& host, Control& c, const MouseArgs& a);

private:
    Control* pressed_ = nullptr;
};
