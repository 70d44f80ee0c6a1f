#pragma once
// What the forms that carry a program's settings menu share: the layout of the menu buttons
// and the restyling of the message dialogs.

#include <KvUi.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <vector>

namespace kv {

class TDM1;

// Lays out the menu buttons from x = 0, left to right, in the order given: each as wide as
// its caption (accelerator mark removed) measured in the font of `measure`, plus 10 pixels,
// starting where the previous one ends.
void MAJMenu(QLabel* measure, const std::vector<QAbstractButton*>& order, int y = 0, int height = 20);

// The dialog restyling of the programs: caption by type ("txt0906" warning, "txt0907" error,
// "txt0908" information, "txt0909" confirmation; a custom dialog keeps its caption) and the
// texts of the Cancel, Yes and No buttons where the dialog has them.
void UpdateFdlg(TDM1& dm, ui::MsgDlgType type, QMessageBox& dlg);

} // namespace kv
