// Property changes of controls, each reported once to its window when the value really changes.
#include "forms/control.h"

#include <algorithm>

namespace qzr {

const char* propName(Prop p) {
    switch (p) {
    case Prop::Caption: return "caption";
    case Prop::Visible: return "visible";
    case Prop::Enabled: return "enabled";
    case Prop::Picture: return "picture";
    case Prop::ForeColor: return "forecolor";
    case Prop::BackColor: return "backcolor";
    case Prop::Left: return "left";
    case Prop::Top: return "top";
    case Prop::Width: return "width";
    case Prop::Height: return "height";
    case Prop::FontSize: return "fontsize";
    }
    return "?";
}

std::string indexed(const std::string& name, int index) { return name + "(" + std::to_string(index) + ")"; }

Control::Control(Form& form, std::string name, Kind kind, Bounds d)
    : design(d), form_(&form), name_(std::move(name)), kind_(kind), bounds_(d) {
    form.add(this);
}

Control::~Control() { form_->remove(this); }

void Control::changed(Prop p, const Bounds& before) { form_->report({form_, this, p, before}); }

#define QZR_SETTER(fn, member, prop)                                                                                   \
    void Control::fn(decltype(member) v) {                                                                             \
        if (member == v) return;                                                                                       \
        Bounds before = bounds_;                                                                                       \
        member = v;                                                                                                    \
        changed(prop, before);                                                                                         \
    }

void Control::setCaption(const std::string& v) {
    if (caption_ == v) return;
    caption_ = v;
    shownSince_ = form_->now();
    changed(Prop::Caption, bounds_);
}
void Control::setPicture(const std::string& v) {
    if (picture_ == v) return;
    picture_ = v;
    changed(Prop::Picture, bounds_);
}
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (v) shownSince_ = form_->now();
    changed(Prop::Visible, bounds_);
}
QZR_SETTER(setEnabled, enabled_, Prop::Enabled)
QZR_SETTER(setForeColor, fore_, Prop::ForeColor)
QZR_SETTER(setBackColor, back_, Prop::BackColor)
QZR_SETTER(setLeft, bounds_.left, Prop::Left)
QZR_SETTER(setTop, bounds_.top, Prop::Top)
QZR_SETTER(setWidth, bounds_.width, Prop::Width)
QZR_SETTER(setHeight, bounds_.height, Prop::Height)
QZR_SETTER(setFontSize, fontSize_, Prop::FontSize)
#undef QZR_SETTER

Control& Control::init(const std::string& caption, bool visible, bool enabled) {
    caption_ = caption;
    visible_ = visible;
    enabled_ = enabled;
    return *this;
}

Control& Control::font(const std::string& face, double size, bool b) {
    fontFace = face;
    fontSize_ = size;
    bold = b;
    return *this;
}

Control& Control::colors(Color fore, Color back) {
    fore_ = fore;
    back_ = back;
    return *this;
}

Control& Control::pic(const std::string& picture) {
    picture_ = picture;
    return *this;
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->container)
        if (!c->visible_) return false;
    return true;
}

bool Control::active() const {
    for (const Control* c = this; c; c = c->container)
        if (!c->visible_ || !c->enabled_) return false;
    return true;
}

Control* Form::find(const std::string& name) const {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](Control* c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

void Form::setBackColor(Color c) {
    if (back_ == c) return;
    back_ = c;
    report({this, nullptr, Prop::BackColor, {}});
}

void Form::remove(const Control* c) { std::erase(controls_, c); }

void Control::containerOrigin(double& left, double& top) const {
    left = top = 0;
    for (const Control* p = container; p; p = p->container) {
        left += p->bounds().left;
        top += p->bounds().top;
    }
}

Bounds Control::windowBounds() const {
    Bounds b = bounds_;
    double left, top;
    containerOrigin(left, top);
    b.left += left;
    b.top += top;
    return b;
}

Control* Form::controlAt(double x, double y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) { // top first
        Control* c = *it;
        if (!c->shown() || c->kind() == Kind::Line) continue;
        const Bounds b = c->windowBounds();
        if (x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height) return c;
    }
    return nullptr;
}

} // namespace qzr
