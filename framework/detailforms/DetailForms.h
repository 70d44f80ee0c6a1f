#pragma once
// Detail forms of the plate-exchanger programs' drawing: the filter (Tag 4 supply, Tag 7
// extract) as the path computation last filled its record, and the electric heater, filled by
// its opener from the heater's record (the pre-heater form; the post-heater form is a second
// instance of it under another name).

#include <ProgramForm.h>
#include <Records.h>

#include <QLabel>
#include <QPushButton>

namespace kv {

class TDM1;

class TFrm_detail_filtre : public ProgramForm {
public:
    explicit TFrm_detail_filtre(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void RefreshUniteDebit();
    // The close button "&Fermer" (BitBtn1) below the rows, the form grown to hold it (the
    // composer's form has one; the plate units' close it by its close box).
    void addCloseButton();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label1a, *Label2a, *Label3a, *Label4a, *Label5a, *Label6a, *Label6aLS, *Label7a, *Label8a, *Label9a;
    QLabel *Label6b, *Label7b, *Label8b, *Label9b;
    QPushButton* BitBtn1 = nullptr;
};

class TFrm_detail_KWin : public ProgramForm {
public:
    explicit TFrm_detail_KWin(TDM1& dm, QWidget* parent = nullptr)
        : TFrm_detail_KWin(dm, QStringLiteral("Frm_detail_KWin"), parent)
    {
    }
    void FormActivate() override;
    void RefreshUniteDebit();
    void BitBtnWithColor1Click() { close(); }
    // The opener's filling from the heater record.
    void fill(const MySING& kwin);

    QLabel *Label6, *Label9, *Label11, *Label2, *Label3, *Label4, *Label13, *Label15;
    QLabel *Label5, *Label10, *Label12, *Label2a, *Label2aLS, *Label3a, *Label4a, *Label1, *Label17, *Label8;
    QLabel *Label2b, *Label7b, *Label8b, *Label14, *Label16;
    QPushButton* BitBtnWithColor1;

protected:
    TFrm_detail_KWin(TDM1& dm, const QString& objectName, QWidget* parent);
};

// The post-heater detail: the pre-heater form's rows, captions and behaviour under its own
// name; its opener sets the caption of the post-heater group.
class TFrm_detail_KWout : public TFrm_detail_KWin {
public:
    explicit TFrm_detail_KWout(TDM1& dm, QWidget* parent = nullptr)
        : TFrm_detail_KWin(dm, QStringLiteral("Frm_detail_KWout"), parent)
    {
    }
};

} // namespace kv
