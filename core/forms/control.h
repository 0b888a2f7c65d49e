// Controls of a window as plain data: the properties a person sees, with every change reported to the window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qzr {

struct Color {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// Left, top, width, height in twips (1/1440 inch), relative to the container.
struct Bounds {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

enum class Kind { Label, Image, Frame, Shape, Line, Button };
enum class Prop { Caption, Visible, Enabled, Picture, ForeColor, BackColor, Left, Top, Width, Height, FontSize };

const char* propName(Prop p);

class Form;

class Control {
public:
    Control(Form& form, std::string name, Kind kind, Bounds design);
    // A control belongs to its form for the form's whole life: it is neither copied nor moved.
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control();

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }

    // Design values, fixed at creation.
    Bounds design;
    std::string fontFace = "Arial";
    bool bold = false;
    bool transparent = true;   // a transparent label draws only its text
    bool crossPointer = false; // a cross-shaped pointer over the control
    bool wordWrap = true;
    Control* container = nullptr; // frame that holds it, or null for the window
    // A line's end points (twips, inside its container); a line keeps them when scaled.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    const std::string& caption() const { return caption_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    const std::string& picture() const { return picture_; }
    Color foreColor() const { return fore_; }
    Color backColor() const { return back_; }
    const Bounds& bounds() const { return bounds_; }
    double fontSize() const { return fontSize_; }
    // Since when the control shows what it shows now: it last turned visible or changed its caption then, by its
    // window's clock.
    int64_t shownSince() const { return shownSince_; }

    void setCaption(const std::string& v);
    void setVisible(bool v);
    void setEnabled(bool v);
    void setPicture(const std::string& v);
    void setForeColor(Color v);
    void setBackColor(Color v);
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setFontSize(double v);

    // Sets the initial state without reporting a change (used while the window is built).
    Control& init(const std::string& caption, bool visible, bool enabled = true);
    Control& font(const std::string& face, double size, bool bold = false);
    Control& colors(Color fore, Color back = {});
    Control& pic(const std::string& picture);

    // Shown on the screen: visible itself and inside visible containers.
    bool shown() const;
    // Usable by the mouse: shown and enabled, and inside enabled containers.
    bool active() const;
    // Where the frame holding the control sits in the window (0, 0 for a control on the window itself).
    void containerOrigin(double& left, double& top) const;
    // The control's box in window twips, its containers' positions added.
    Bounds windowBounds() const;

private:
    void changed(Prop p, const Bounds& before);

    Form* form_;
    std::string name_;
    Kind kind_;
    std::string caption_, picture_;
    bool visible_ = true, enabled_ = true;
    Color fore_{}, back_{};
    Bounds bounds_{};
    double fontSize_ = 8.25;
    int64_t shownSince_ = 0;
};

// One change of one property, reported to whoever watches the window.
struct Change {
    const Form* form;
    const Control* control; // null for the window itself
    Prop prop;
    Bounds before; // the control's bounds before the change (for repainting the old area)
};

class Form {
public:
    explicit Form(std::string name) : name_(std::move(name)) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    // Controls in stacking order, bottom first.
    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name) const;

    Color backColor() const { return back_; }
    void setBackColor(Color c);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; }

    // Window size in twips.
    double width = 0, height = 0;

    std::function<void(const Change&)> onChange;
    // Milliseconds since the window was made, for knowing how long a control has been on screen; none: always 0.
    std::function<int64_t()> clock;
    int64_t now() const { return clock ? clock() : 0; }

    // The control under a point of the window (twips), or null for the background: the topmost shown one,
    // so children of a frame, made after it, before the frame. Lines take no clicks.
    Control* controlAt(double x, double y) const;

private:
    friend class Control;
    void add(Control* c) { controls_.push_back(c); }
    void remove(const Control* c);
    void report(const Change& c) {
        if (onChange) onChange(c);
    }

    std::string name_, caption_;
    std::vector<Control*> controls_;
    Color back_{};
};

// Name of an element of a control array: "Label1(4)".
std::string indexed(const std::string& name, int index);

} // namespace qzr
