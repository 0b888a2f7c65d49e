// The game screen's event table: which handler a click, a pointer movement, a key or a timer tick runs.
#pragma once
#include <string>

namespace qzr {
class Control;
class FrmSrc;

enum class Event { Click, MouseMove, MouseDown };

// Connects every timer of the game screen to its tick handler.
void wireTimers(FrmSrc& f);
// An event on a control by name, or on "background". A hidden or disabled control does nothing.
// Returns false when the name is unknown.
bool dispatch(FrmSrc& f, Event event, const std::string& name);
// A key pressed anywhere.
void keyDown(FrmSrc& f);
// The control under a point of the window (twips), or null for the background: the topmost shown one,
// children of a frame before the frame.
Control* hitTest(FrmSrc& f, double x, double y);
// Where the frame holding a control sits in the window (twips): 0, 0 for a control on the window itself.
void containerOrigin(const Control& c, double& left, double& top);
// The window's top-left corner of a control, adding its container's position.
void absolutePosition(const Control& c, double& left, double& top);
} // namespace qzr
