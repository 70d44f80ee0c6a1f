#include "Src_Liste_Plan.h"

#include "RmtkpvData.h"

#include <KvControls.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QFileInfo>

namespace kv::rmtkpv {

bool DrawingCode(const QString& code)
{
    return !code.isEmpty() && !code.contains(u'/') && !code.contains(u'\\') && !code.contains(QLatin1String(".."));
}

TFrm_Liste_Plan::TFrm_Liste_Plan(TDM1& dm, QWidget* parent) : ProgramForm(dm, QStringLiteral("Frm_Liste_Plan"), 244, 274, parent)
{
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 0, 244, 236);
    QFont bold = ListBox1->font();
    bold.setBold(true);
    ListBox1->setFont(bold);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("OK"), 84, 242, 75, 26);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
}

void TFrm_Liste_Plan::FormActivate()
{
    TDM1& dm = tdm1();
    ListBox1->clear();
    const QString folder = dm.programFolder() + QStringLiteral("Drawings/");
    setWindowTitle(dm.Text(QStringLiteral("txt0655")) + QStringLiteral(" Serie"));
    for (db::Table* t : {dm.TblFAN_ECM1.get(), Rmtkpv(dm).TblFAN_AC1.get()}) {
        if (!t)
            continue;
        t->open();
        for (t->first(); !t->eof(); t->next()) {
            const QString code = t->asString(QStringLiteral("CODEID"));
            const QString file = code + QStringLiteral(".wmf");
            if (!DrawingCode(code) || !QFileInfo::exists(TDM1::pictureFile(folder + file)))
                ListBox1->addItem(file);
        }
    }
}

void TFrm_Liste_Plan::FormClose()
{
    TDM1& dm = tdm1();
    if (Rmtkpv(dm).TblFAN_AC1)
        Rmtkpv(dm).TblFAN_AC1->close();
    dm.TblFAN_ECM1->close();
}

void TFrm_Liste_Plan::done(int r)
{
    FormClose();
    ProgramForm::done(r);
}

void OpenRmtkpvMaintenance(TDM1& dm, QWidget* startForm, int index)
{
    if (index != 3)
        return;
    TFrm_Liste_Plan f(dm, startForm);
    ui::centreOnOwner(&f, startForm);
    ui::ExecModal(f);
}

} // namespace kv::rmtkpv
