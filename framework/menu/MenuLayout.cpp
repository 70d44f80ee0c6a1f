#include "MenuLayout.h"

#include <Src_DM1.h>

#include <QFontMetrics>

namespace kv {

void MAJMenu(QLabel* measure, const std::vector<QAbstractButton*>& order, int y, int height)
{
    int x = 0;
    for (QAbstractButton* b : order) {
        measure->setText(b->text());
        const int w = QFontMetrics(measure->font()).horizontalAdvance(QString(b->text()).remove(u'&')) + 10;
        b->setGeometry(x, y, w, height);
        x += w;
    }
}

void UpdateFdlg(TDM1& dm, ui::MsgDlgType type, QMessageBox& dlg)
{
    const char* key = nullptr;
    switch (type) {
    case ui::MsgDlgType::Warning: key = "txt0906"; break;
    case ui::MsgDlgType::Error: key = "txt0907"; break;
    case ui::MsgDlgType::Information: key = "txt0908"; break;
    case ui::MsgDlgType::Confirmation: key = "txt0909"; break;
    case ui::MsgDlgType::Custom: break;
    }
    if (key)
        if (auto t = dm.findText(QString::fromLatin1(key)))
            dlg.setWindowTitle(*t);
    const std::pair<QMessageBox::StandardButton, const char*> relabel[] = {
        {QMessageBox::Cancel, "txt0372"}, {QMessageBox::Yes, "txt0086"}, {QMessageBox::No, "txt0087"}};
    for (auto [which, k] : relabel)
        if (QAbstractButton* b = dlg.button(which))
            if (auto t = dm.findText(QString::fromLatin1(k)))
                b->setText(*t);
}

} // namespace kv
