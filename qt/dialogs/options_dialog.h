// The options dialog as a real Qt dialog: it shows the core's FormConfig and passes a person's input to it.
#pragma once
#include <map>

#include <QDialog>

#include "dialogs/options_form.h"
#include "settings_store.h"

class QAbstractButton;

namespace qzr::gui {

// Opens the options dialog, modeless; it deletes itself when it closes.
void showOptionsDialog(qzr::SettingsStore& store);

class OptionsDialog : public QDialog {
public:
    explicit OptionsDialog(SettingsStore& store);

    FormConfig& form() { return form_; }

protected:
    // Escape and the window manager's close act as CANCEL.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* create(Control& c, QWidget* parent);
    QAbstractButton* createToggle(Toggle& t, QWidget* parent);
    void applyBackColor(const Control& c);
    // Arrow keys move the selection inside an option button's group, wrapping round.
    bool stepInGroup(Toggle& from, int step);

    FormConfig form_;
    double dpi_;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const Toggle*, QAbstractButton*> buttons_;
    bool closedByOk_ = false;
};

} // namespace qzr::gui
