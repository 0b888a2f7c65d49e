// The options dialog: its controls at their design places, and its load, theme clicks, OK, CANCEL and About.
#include "dialogs/options_form.h"

#include <initializer_list>
#include <utility>

#include "settings/settings.h"
#include "ui/theme.h"

namespace qzr {

namespace {
constexpr Color kBlue{0, 0, 255};
constexpr Color kDarkRed{192, 0, 0};

void place(Control& c, Control& container) { c.container = &container; }

// Light orange background, black text, the dialog's default font unless the control says otherwise.
void plain(Control& c, double size = 8.25) {
    c.font(FormConfig::kFace, size).colors(FormConfig::kBlack, FormConfig::kLightOrange);
    c.transparent = false;
}
} // namespace

FormConfig::FormConfig(SettingsStore& s) : Form("FormConfig"), store(s) {
    setCaption("QZR Screen Saver Options");
    setBackColor(kLightOrange);
    width = 11235;
    height = 7635;

    for (Control* c : controls()) plain(*c);
    for (Control* c : controls())
        if (c != &Frame2 && !c->container) place(*c, Frame2);
    for (Control* c : std::initializer_list<Control*>{&Option1, &Option2, &Option6, &Shape1[0], &Shape1[1], &Shape1[2]})
        place(*c, Frame1);
    place(Check1, Frame3);
    place(Check2, Frame4);
    place(Check3, Frame6);
    for (Control* c : std::initializer_list<Control*>{&Option7, &Option8, &Option9, &Shape2, &Shape3, &Shape4, &Shape5,
                                                      &Shape6, &Shape7})
        place(*c, Frame5);
    for (Control* c : std::initializer_list<Control*>{&Option10, &Option11, &Option12}) place(*c, Frame7);

    Frame2.init("Game Type", true).font(kFace, 18);
    Option5.init("Fast", true).font(kFace, 13.5);
    Option4.init("Blinking", true).font(kFace, 13.5);
    Option3.init("QZR Like", true).font(kFace, 13.5);
    Frame7.init("Questions", true).font(kFace, 13.5);
    Option10.init("Built-in", true).font(kFace, 12);
    Option11.init("Built-in and mine", true).font(kFace, 12);
    Option12.init("Mine only", true).font(kFace, 12);
    Frame1.init("Theme", true).font(kFace, 18).colors({255, 255, 255}, kBlack);
    Option1.init("Black", true).colors(kActiveBorder, kBlack);
    // White captions: black text on these two colours is hard to read.
    Option2.init("Blue", true).colors({255, 255, 255}, kBlue);
    Option6.init("Red", true).colors({255, 255, 255}, kDarkRed);
    for (Control& s : Shape1) s.colors(kLightOrange, kLightOrange); // outlines: border colour only
    Command1.init("OK", true).font(kFace, 18);
    Command2.init("CANCEL", true).font(kFace, 18);
    Check1.init("Lifelines", true).font(kFace, 18);
    check1Tip = "QZR Like option should not be used if this option is unchecked";
    Check2.init("QZR text blinking", true).font(kFace, 18);
    Check3.init("Display Date/Time", true).font(kFace, 18);
    Command8.init("About", true);
    Frame5.init("Font Color Combination", true).font(kFace, 13.5);
    // Each combination's two text colours on the game screen, as its two sample squares show them.
    const std::pair<Control*, Color> samples[] = {
        {&Shape2, {128, 128, 255}}, {&Shape3, {255, 128, 0}},   {&Shape4, {255, 255, 255}},
        {&Shape5, {128, 128, 128}}, {&Shape6, {255, 128, 255}}, {&Shape7, {0, 255, 0}},
    };
    for (auto [shape, colour] : samples) shape->colors(colour, colour);
}

std::array<Toggle*, 3> FormConfig::group(const Toggle& t) {
    if (t.container == &Frame1) return {&Option1, &Option2, &Option6};
    if (t.container == &Frame5) return {&Option7, &Option8, &Option9};
    if (t.container == &Frame7) return {&Option10, &Option11, &Option12};
    return {&Option5, &Option4, &Option3};
}

Toggle* FormConfig::toggle(const Control* c) {
    for (Toggle* t : {&Option5, &Option4, &Option3, &Option1, &Option2, &Option6, &Check1, &Check2, &Check3, &Option7,
                      &Option8, &Option9, &Option10, &Option11, &Option12})
        if (t == c) return t;
    return nullptr;
}

void FormConfig::setValue(Toggle& t, bool on) {
    auto set = [this](Toggle& x, bool v) {
        if (x.value_ == v) return;
        x.value_ = v;
        if (onValueChange) onValueChange(x);
    };
    if (t.type == Toggle::Type::OptionButton && on)
        for (Toggle* other : group(t))
            if (other != &t) set(*other, false);
    set(t, on);
}

Color themeFrameAtLoad(int16_t background) {
    // Right after loading Blue is darker than the game screen's Blue, which a click then shows.
    return background == 2 ? Color{0, 0, 192} : windowColor(background);
}

Color themeFrameOnClick(int16_t background) { return windowColor(background); }

void configLoad(FormConfig& f) {
    SettingsStore& s = f.store;
    settings::readInto(s, settings::Option, f.Option);
    f.setValue(f.Option == 1 ? f.Option5 : f.Option == 2 ? f.Option4 : f.Option3, true);

    settings::readInto(s, settings::Background, f.Background);
    Toggle& theme = f.Background == 1 ? f.Option1 : f.Background == 2 ? f.Option2 : f.Option6;
    // Selecting a theme button raises its click; the load colour written after it is the one that stays.
    f.setValue(theme, true);
    themeClick(f, theme);
    f.Frame1.setBackColor(themeFrameAtLoad(f.Background));

    settings::readInto(s, settings::Lifelines, f.Lifelines);
    f.setValue(f.Check1, f.Lifelines == 1);
    settings::readInto(s, settings::DateTime, f.DateTime);
    f.setValue(f.Check3, f.DateTime);
    settings::readInto(s, settings::TextBlinking, f.TextBlinking);
    f.setValue(f.Check2, f.TextBlinking == 1);

    f.Launched = settings::counter(s, settings::Launched);
    f.GameStarted = settings::counter(s, settings::GameStarted);
    f.GameCompleted = settings::counter(s, settings::GameCompleted);

    settings::readInto(s, settings::FontColor, f.FontColor);
    f.setValue(f.FontColor == 1 ? f.Option7 : f.FontColor == 2 ? f.Option8 : f.Option9, true);

    // Anything but the two values that name packs is the built-in bank, as on the game screen.
    settings::readInto(s, settings::Questions, f.Questions);
    f.setValue(f.Questions == 2 ? f.Option11 : f.Questions == 3 ? f.Option12 : f.Option10, true);

    f.Label1.setCaption("Screensaver Launched : " + std::to_string(f.Launched));
    f.Label2.setCaption("Game Started : " + std::to_string(f.GameStarted));
    f.Label3.setCaption("Game Completed : " + std::to_string(f.GameCompleted));
}

void themeClick(FormConfig& f, const Toggle& option) {
    const int16_t theme = &option == &f.Option1 ? 1 : &option == &f.Option2 ? 2 : 3;
    f.Frame1.setBackColor(themeFrameOnClick(theme));
}

void personClick(FormConfig& f, Toggle& t) {
    if (f.closed) return;
    f.setValue(t, t.type == Toggle::Type::OptionButton ? true : !t.value());
    if (&t == &f.Option1 || &t == &f.Option2 || &t == &f.Option6) themeClick(f, t);
}

namespace {
void close(FormConfig& f) {
    if (f.closed) return;
    f.closed = true;
    if (f.onClose) f.onClose();
}

// The text of the first selected button of a group, or nothing when none is selected.
const char* selected(std::initializer_list<std::pair<const Toggle*, const char*>> group) {
    for (auto [button, text] : group)
        if (button->value()) return text;
    return nullptr;
}
} // namespace

void okClick(FormConfig& f) {
    if (f.closed) return;
    SettingsStore& s = f.store;
    if (const char* v = selected({{&f.Option5, "1"}, {&f.Option4, "2"}, {&f.Option3, "3"}}))
        settings::write(s, settings::Option, v);
    if (const char* v = selected({{&f.Option1, "1"}, {&f.Option2, "2"}, {&f.Option6, "3"}}))
        settings::write(s, settings::Background, v);
    settings::write(s, settings::Lifelines, f.Check1.value() ? "1" : "2");
    settings::write(s, settings::TextBlinking, f.Check2.value() ? "1" : "2");
    // The colour combination has no "none": anything but the first two is the third.
    settings::write(s, settings::FontColor, f.Option7.value() ? "1" : f.Option8.value() ? "2" : "3");
    settings::write(s, settings::DateTime, f.Check3.value() ? "True" : "False");
    if (const char* v = selected({{&f.Option10, "1"}, {&f.Option11, "2"}, {&f.Option12, "3"}}))
        settings::write(s, settings::Questions, v);
    close(f);
}

void cancelClick(FormConfig& f) { close(f); }

void aboutClick(FormConfig& f) {
    if (!f.closed && f.onShowAbout) f.onShowAbout();
}

} // namespace qzr
