/*
 * Lists the fans that have no drawing and opens the entries of the maintenance menu.
 * OpenRmtkpvMaintenance holds the needed table open around each import or editor form and then
 * drops unfinished edits and closes it. The drawing list manages its own tables: FormActivate
 * opens them for the scan, and done() closes them however the dialog ends.
 */
#include "Src_Liste_Plan.h"

#include "RmtkpvData.h"
#include "Src_UpdateFan.h"

#include <KvControls.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QFileInfo>

namespace kv::rmtkpv {

// The code is appended to the drawings folder, so a path in it would lead elsewhere. "AB.1"
// passes; "AB..1", "x/AB" and an empty code do not.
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
            // The code is tested before the disk is asked, so a code that cannot name a file is
            // listed as missing without any lookup.
            if (!DrawingCode(code) || !QFileInfo::exists(TDM1::pictureFile(folder + file)))
                ListBox1->addItem(file);
        }
    }
    // Every fan drawn: the list says so on its one line instead of standing empty.
    if (ListBox1->count() == 0) {
        auto* all = new QListWidgetItem(dm.Text(QStringLiteral("txt9450")), ListBox1);
        all->setFlags(Qt::NoItemFlags);
        QFont plain = ListBox1->font();
        plain.setBold(false);
        plain.setItalic(true);
        all->setFont(plain);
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
    // QDialog sends accept and reject alike through done, so closing the tables here covers the OK
    // button, Escape and the window's close button.
    FormClose();
    ProgramForm::done(r);
}

void OpenRmtkpvMaintenance(TDM1& dm, QWidget* startForm, int index)
{
    auto run = [startForm](QDialog& f) {
        ui::centreOnOwner(&f, startForm);
        ui::ExecModal(f);
    };
    switch (index) {
    case 0:
    case 1: {
        // The fan table stays open for the whole life of the import form.
        db::Table& t = index == 0 ? *dm.TblFAN_ECM1 : *Rmtkpv(dm).TblFAN_AC1;
        t.open();
        {
            // The inner block destroys the form before the table is cancelled and closed, so the
            // form never outlives the open table it works on.
            std::unique_ptr<UpdateFanForm> f;
            if (index == 0)
                f = std::make_unique<TFrm_UpdateFan_ECM>(dm, startForm);
            else
                f = std::make_unique<TFrm_UpdateFan_AC>(dm, startForm);
            run(*f);
        }
        // Any state other than Browse means a record was left in the middle of an edit or insert;
        // it is discarded, not posted. The form may have closed the table itself, hence the test
        // of active().
        if (t.state() != db::Table::State::Browse && t.active())
            t.cancel();
        t.close();
        break;
    }
    case 2: {
        // The index is chosen before the table opens.
        dm.TblAD1->setIndexName(QStringLiteral("TYPEAD"));
        dm.TblAD1->open();
        {
            TFrm_UpdateFan_AD f(dm, startForm);
            run(f);
        }
        if (dm.TblAD1->state() != db::Table::State::Browse)
            dm.TblAD1->cancel();
        dm.TblAD1->close();
        break;
    }
    case 3: {
        TFrm_Liste_Plan f(dm, startForm);
        run(f);
        break;
    }
    default: break;
    }
}

} // namespace kv::rmtkpv
