// The options dialog `FormConfig` as data: its controls, the values of its option buttons and check boxes,
// and what its load, theme buttons, OK, CANCEL and About do.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "forms/control.h"
#include "forms/palette.h"
#include "settings_store.h"

namespace qzr {

// An option button or a check box: a control that holds a value. Option buttons that share a container
// form one group, in which at most one is selected.
class Toggle : public Control {
public:
    enum class Type { OptionButton, CheckBox };
    Toggle(Form& form, std::string name, Type type, Bounds design)
        : Control(form, std::move(name), Kind::Button, design), type(type) {}

    const Type type;
    bool value() const { return value_; }

private:
    friend class FormConfig;
    bool value_ = false;
};

class FormConfig : public Form {
public:
    static constexpr Color kLightOrange = palette::kLightOrange;
    static constexpr Color kBlack = palette::kBlack;
    static constexpr Color kActiveBorder{192, 192, 192}; // the system's active-border colour, standard scheme
    static constexpr const char* kFace = "MS Sans Serif";

    explicit FormConfig(SettingsStore& store);

    SettingsStore& store;

    Control Frame2{*this, "Frame2", Kind::Frame, {0, 0, 11175, 7575}};
    Toggle Option5{*this, "Option5", Toggle::Type::OptionButton, {1080, 600, 2055, 285}};
    Toggle Option4{*this, "Option4", Toggle::Type::OptionButton, {1080, 960, 1935, 495}};
    Toggle Option3{*this, "Option3", Toggle::Type::OptionButton, {1080, 1560, 2055, 390}};
    // Where questions come from, in the free room right of the game types and level with OK and CANCEL:
    // built-in, built-in and the person's own packs, the packs only.
    Control Frame7{*this, "Frame7", Kind::Frame, {3360, 360, 2880, 1815}};
    Toggle Option10{*this, "Option10", Toggle::Type::OptionButton, {240, 420, 2520, 375}};
    Toggle Option11{*this, "Option11", Toggle::Type::OptionButton, {240, 840, 2520, 375}};
    Toggle Option12{*this, "Option12", Toggle::Type::OptionButton, {240, 1260, 2520, 375}};
    Control Frame1{*this, "Frame1", Kind::Frame, {120, 2400, 6615, 3135}};
    // The outlines lie below the theme buttons they surround.
    std::array<Control, 3> Shape1{{
        {*this, "Shape1(0)", Kind::Shape, {240, 480, 6200, 800}},
        {*this, "Shape1(2)", Kind::Shape, {240, 1200, 6200, 915}},
        {*this, "Shape1(3)", Kind::Shape, {240, 2160, 6200, 800}},
    }};
    Toggle Option1{*this, "Option1", Toggle::Type::OptionButton, {360, 480, 6000, 735}};
    Toggle Option2{*this, "Option2", Toggle::Type::OptionButton, {360, 1320, 6000, 735}};
    Toggle Option6{*this, "Option6", Toggle::Type::OptionButton, {360, 2160, 6000, 735}};
    Control Command1{*this, "Command1", Kind::Button, {6480, 360, 2895, 855}};
    Control Command2{*this, "Command2", Kind::Button, {6480, 1320, 2895, 855}};
    Control Frame3{*this, "Frame3", Kind::Frame, {7080, 2280, 3735, 855}};
    Toggle Check1{*this, "Check1", Toggle::Type::CheckBox, {120, 240, 2175, 495}};
    Control Frame4{*this, "Frame4", Kind::Frame, {7080, 3240, 3735, 735}};
    Toggle Check2{*this, "Check2", Toggle::Type::CheckBox, {120, 120, 3255, 495}};
    Control Frame6{*this, "Frame6", Kind::Frame, {7080, 4080, 3735, 735}};
    Toggle Check3{*this, "Check3", Toggle::Type::CheckBox, {120, 120, 3375, 495}};
    Control Command8{*this, "Command8", Kind::Button, {7080, 5160, 2055, 495}};
    Control Frame5{*this, "Frame5", Kind::Frame, {840, 5640, 4935, 1695}};
    Toggle Option7{*this, "Option7", Toggle::Type::OptionButton, {120, 600, 375, 375}};
    Toggle Option8{*this, "Option8", Toggle::Type::OptionButton, {1800, 600, 375, 375}};
    Toggle Option9{*this, "Option9", Toggle::Type::OptionButton, {3480, 600, 375, 375}};
    Control Shape2{*this, "Shape2", Kind::Shape, {600, 600, 375, 375}};
    Control Shape3{*this, "Shape3", Kind::Shape, {960, 600, 375, 375}};
    Control Shape4{*this, "Shape4", Kind::Shape, {2280, 600, 375, 375}};
    Control Shape5{*this, "Shape5", Kind::Shape, {2640, 600, 375, 375}};
    Control Shape6{*this, "Shape6", Kind::Shape, {3960, 600, 375, 375}};
    Control Shape7{*this, "Shape7", Kind::Shape, {4320, 600, 375, 375}};
    Control Label1{*this, "Label1", Kind::Label, {6840, 6000, 3615, 375}};
    Control Label2{*this, "Label2", Kind::Label, {6840, 6480, 3615, 375}};
    Control Label3{*this, "Label3", Kind::Label, {6840, 6960, 3615, 375}};

    // The tooltip of `Check1`.
    std::string check1Tip;
    // Outline width of the `Shape1` rectangles, in pixels.
    int outlineWidthPx = 5;

    // In-memory copies, filled at load. An unconvertible text leaves the value as it was (0 or false).
    int16_t Option = 0, Background = 0, Lifelines = 0, TextBlinking = 0, FontColor = 0, Questions = 0;
    bool DateTime = false;
    int64_t Launched = 0, GameStarted = 0, GameCompleted = 0;

    bool closed = false;
    // A value of an option button or check box changed.
    std::function<void(const Toggle&)> onValueChange;
    // The dialog asks for the About box / closes.
    std::function<void()> onShowAbout;
    std::function<void()> onClose;

    // Selects an option button and clears the others of its group, or sets a check box.
    void setValue(Toggle& t, bool on);
    // The option buttons of the group `t` belongs to (those sharing its container).
    std::array<Toggle*, 3> group(const Toggle& t);
    // The control as an option button or check box, or null when it is neither.
    Toggle* toggle(const Control* c);
};

// Colour of the Theme frame at load and after a click on a theme button (1 Black, 2 Blue, anything else Red).
Color themeFrameAtLoad(int16_t background);
Color themeFrameOnClick(int16_t background);

// The dialog's load: selections from the settings, frame colour, statistics.
void configLoad(FormConfig& f);
// A person's click on an option button or check box: selects it (check boxes flip), then runs its
// Click handler; only the theme buttons have one.
void personClick(FormConfig& f, Toggle& t);
// `Option1`, `Option2`, `Option6` Click: the Theme frame takes the theme's click colour. Nothing is saved.
void themeClick(FormConfig& f, const Toggle& option);
// `Command1`: writes the six option keys in their order and then "Questions", then closes.
void okClick(FormConfig& f);
// `Command2`: closes without writing.
void cancelClick(FormConfig& f);
// `Command8`: opens the About box; the dialog stays open.
void aboutClick(FormConfig& f);

} // namespace qzr
