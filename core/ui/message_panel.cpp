// The message panel's steps, each in the order a watcher of the screen has always seen it.
#include "ui/message_panel.h"

#include "board/game_board.h"

namespace qzr {

void showMessagePanel(GameBoard& f, const std::string& text) {
    f.messageText.setCaption(text);
    f.messagePanelPicture.setVisible(true);
    f.messageText.setVisible(true);
    f.messagePanelOk.setVisible(true);
}

void showMessagePanelThenText(GameBoard& f, const std::string& text) {
    f.messageText.setVisible(true);
    f.messagePanelPicture.setVisible(true);
    f.messageText.setCaption(text);
    f.messagePanelOk.setVisible(true);
}

void showMessageBeforeItsOk(GameBoard& f, const std::string& text) {
    f.messageText.setCaption(text);
    f.messageText.setVisible(true);
    f.messagePanelPicture.setVisible(true);
}

void showMessageOk(GameBoard& f) { f.messagePanelOk.setVisible(true); }

void showClosingMessage(GameBoard& f, const std::string& text) {
    f.messagePanelPicture.setVisible(true);
    f.messageText.setCaption(text);
    f.messageText.setVisible(true);
}

void hideMessagePanel(GameBoard& f) {
    f.messagePanelPicture.setVisible(false);
    f.messagePanelOk.setVisible(false);
    f.messageText.setVisible(false);
}

void hideMessagePanelOkFirst(GameBoard& f) {
    f.messagePanelOk.setVisible(false);
    f.messagePanelPicture.setVisible(false);
    f.messageText.setVisible(false);
}

} // namespace qzr
