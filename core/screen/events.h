// The game screen's event table: which handler a click, a pointer movement, a key or a timer tick runs.
#pragma once
#include <functional>
#include <vector>

namespace qzr {
class Control;
class GameBoard;

enum class Event { Click, MouseMove, MouseDown };

// The handlers of one form's controls, like a form's list of event procedures.
class EventTable {
public:
    // Builds the table for `f` and connects every timer of it to its tick handler.
    explicit EventTable(GameBoard& f);

    // An event on a control, or on the background (null). A hidden or disabled control does nothing,
    // and nothing happens once the screen has closed.
    void dispatch(Event event, const Control* c) const;
    // A key pressed anywhere.
    void keyDown() const;

private:
    struct Row {
        const Control* control; // null: the background
        Event event;
        std::function<void(GameBoard&)> handler;
    };
    GameBoard& f_;
    std::vector<Row> rows_;
};
} // namespace qzr
