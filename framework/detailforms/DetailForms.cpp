#include "DetailForms.h"

#include "DetailTexts.h"

#include <Src_DM1.h>

#include <QPalette>

namespace kv {

namespace {
// The user's language as stored, made current (the form translates itself at activation).
void ReadLanguageSetting(TDM1& dm)
{
    dm.setLangueID(dm.settings().readInteger(QStringLiteral("Commun\\User"), QStringLiteral("Languageid"), 1));
}
} // namespace

TFrm_detail_filtre::TFrm_detail_filtre(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_detail_filtre"), 474, 274, parent)
{
    setWindowTitle(QStringLiteral("Détail du filtre"));
    // Values right-aligned up to 330.
    const int xc = 16, xv = 230, xu = 340;
    int y = 20;
    auto row = [&](QLabel*& cap, const char* capName, const char* capText, QLabel*& val, const char* valName) {
        cap = label(QString::fromLatin1(capName), QString::fromUtf8(capText), xc, y, 220);
        val = label(QString::fromLatin1(valName), QString(), xv, y, 100);
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 26;
    };
    row(Label1, "Label1", "Classe", Label1a, "Label1a");
    row(Label2, "Label2", "Type", Label2a, "Label2a");
    const int yBrand = y;
    row(Label3, "Label3", "Marque", Label3a, "Label3a");
    Label3->hide();
    Label3a->hide();
    y = yBrand; // the hidden brand row takes no place
    row(Label4, "Label4", "Dimensions", Label4a, "Label4a");
    // The dimensions have no unit after them and run longest (a carbon filter's "145 (dia.) x
    // 450 (L) mm"): their value takes the room left of the others' values, right-aligned with them.
    Label4->resize(110, Label4->height());
    Label4a->setGeometry(xc + 114, Label4a->y(), xv + 100 - (xc + 114), Label4a->height());
    row(Label5, "Label5", "Quantité", Label5a, "Label5a");
    const int yFlow = y;
    row(Label6, "Label6", "Débit d'air ", Label6a, "Label6a");
    Label6aLS = label(QStringLiteral("Label6aLS"), QString(), xv, yFlow, 100);
    Label6aLS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6b = label(QStringLiteral("Label6b"), QStringLiteral("m³/h"), xu, yFlow, 60);
    const int yV = y;
    row(Label7, "Label7", "Vitesse d'air ", Label7a, "Label7a");
    Label7b = label(QStringLiteral("Label7b"), QStringLiteral("m/s"), xu, yV, 60);
    const int yP = y;
    row(Label8, "Label8", "Perte de charge", Label8a, "Label8a");
    Label8b = label(QStringLiteral("Label8b"), QStringLiteral("Pa"), xu, yP, 60);
    const int yF = y;
    row(Label9, "Label9", "Perte de charge finale", Label9a, "Label9a");
    Label9b = label(QStringLiteral("Label9b"), QStringLiteral("Pa"), xu, yF, 60);
}

void TFrm_detail_filtre::FormActivate()
{
    ReadLanguageSetting(tdm1());
    captionWindow(QStringLiteral("txt0265"));
    caption(Label1, QStringLiteral("txt0262"));
    caption(Label2, QStringLiteral("txt0263"));
    caption(Label3, QStringLiteral("txt0264"));
    caption(Label4, QStringLiteral("txt0055"));
    caption(Label5, QStringLiteral("txt0090"));
    caption(Label6, QStringLiteral("txt0110"));
    caption(Label7, QStringLiteral("txt0175"));
    caption(Label8, QStringLiteral("txt0176"));
    caption(Label9, QStringLiteral("txt0890"));
    if (BitBtn1)
        caption(BitBtn1, QStringLiteral("txt0029"), false);
    const auto& sing = tdm1().S.MySING;
    const MySING* rec = Tag == 4 ? &sing[iSingFILTREpul] : Tag == 7 ? &sing[iSingFILTREext] : nullptr;
    if (rec) {
        const FilterDetailTexts t = FilterDetail(*rec);
        Label1a->setText(t.classe);
        Label2a->setText(t.type);
        Label3a->setText(t.marque);
        Label4a->setText(t.dimensions);
        Label5a->setText(t.quantite);
        Label6a->setText(t.debitM3h);
        Label6aLS->setText(t.debitLS);
        Label7a->setText(t.vitesse);
        Label8a->setText(t.pdc);
        Label9a->setText(t.pdcFinale);
    }
    RefreshUniteDebit();
}

void TFrm_detail_filtre::addCloseButton()
{
    if (BitBtn1)
        return;
    resize(width(), height() + 40);
    setFixedSize(size());
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("&Fermer"), width() - 100, height() - 36, 84, 25);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
}

void TFrm_detail_filtre::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    Label6a->setVisible(!ls);
    Label6aLS->setVisible(ls);
    Label6b->setText(FlowUnitText(ls));
}

TFrm_detail_KWin::TFrm_detail_KWin(TDM1& dm, const QString& objectName, QWidget* parent)
    : ProgramForm(dm, objectName, 394, 274, parent)
{
    const int xc = 16, xv = 230, xu = 300;
    int y = 16;
    auto row = [&](QLabel*& cap, const char* capName, const char* capText, QLabel*& val, const char* valName) {
        cap = label(QString::fromLatin1(capName), QString::fromUtf8(capText), xc, y, 200);
        val = label(QString::fromLatin1(valName), QString(), xv, y, 64);
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 24;
    };
    row(Label6, "Label6", "Puissance totale", Label5, "Label5");
    row(Label9, "Label9", "Alimentation", Label10, "Label10");
    const int yCode = y;
    row(Label11, "Label11", "Code ID", Label12, "Label12");
    Label11->hide();
    Label12->hide();
    y = yCode;
    const int yQ = y;
    row(Label2, "Label2", "Débit d'air ", Label2a, "Label2a");
    Label2aLS = label(QStringLiteral("Label2aLS"), QString(), xv, yQ, 64);
    Label2aLS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2b = label(QStringLiteral("Label2b"), QStringLiteral("m³/h"), xu, yQ, 40);
    const int yV = y;
    row(Label3, "Label3", "Vitesse d'air ", Label3a, "Label3a");
    Label7b = label(QStringLiteral("Label7b"), QStringLiteral("m/s"), xu, yV, 40);
    const int yP = y;
    row(Label4, "Label4", "Perte de charge", Label4a, "Label4a");
    Label8b = label(QStringLiteral("Label8b"), QStringLiteral("Pa"), xu, yP, 40);
    const int yI = y;
    row(Label13, "Label13", "Température d'air à l'entrée", Label1, "Label1");
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("° C"), xu, yI, 30);
    const int yO = y;
    row(Label15, "Label15", "Température d'air à la sortie", Label17, "Label17");
    Label16 = label(QStringLiteral("Label16"), QStringLiteral("° C"), xu, yO, 30);
    Label8 = label(QStringLiteral("Label8"), QString(), 330, yO, 64);
    QPalette red = Label8->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label8->setPalette(red);
    BitBtnWithColor1 = button(QStringLiteral("BitBtnWithColor1"), QStringLiteral("Close"), 160, 236, 75, 25);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
}

void TFrm_detail_KWin::fill(const MySING& kwin)
{
    const KWinDetailTexts t = KWinDetail(kwin);
    Label5->setText(t.puissanceTotale);
    Label10->setText(t.alimentation);
    Label2a->setText(t.debitM3h);
    Label2aLS->setText(t.debitLS);
    Label3a->setText(t.vitesse);
    Label4a->setText(t.pdc);
    Label1->setText(t.tin);
    Label17->setText(t.tout);
    Label8->setText(t.kwUtilise);
}

void TFrm_detail_KWin::FormActivate()
{
    ReadLanguageSetting(tdm1());
    caption(Label6, QStringLiteral("txt0536"));
    caption(Label9, QStringLiteral("txt0331"));
    caption(Label11, QStringLiteral("txt0471"));
    caption(Label2, QStringLiteral("txt0110"));
    caption(Label3, QStringLiteral("txt0175"));
    caption(Label4, QStringLiteral("txt0176"));
    caption(Label13, QStringLiteral("txt0472"));
    caption(Label15, QStringLiteral("txt0473"));
    RefreshUniteDebit();
}

void TFrm_detail_KWin::RefreshUniteDebit()
{
    const bool ls = tdm1().S.DebitLS;
    Label2a->setVisible(!ls);
    Label2aLS->setVisible(ls);
    Label2b->setText(FlowUnitText(ls));
}

} // namespace kv
