#pragma once
// TFrm_Liste_Plan: the fans of both fan tables whose drawing is missing from the program's
// drawings folder ("<code>.wmf", served by its .svg), EC fans first, each table in its order.

#include <ProgramForm.h>

#include <QListWidget>

namespace kv::rmtkpv {

class TFrm_Liste_Plan : public ProgramForm {
public:
    explicit TFrm_Liste_Plan(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    void FormClose();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void done(int r) override;
};

// A fan code names a drawing only when it holds no path (no separator, no "..").
bool DrawingCode(const QString& code);

// The maintenance list of the start form: 0 the EC test import, 1 the AC test import (each
// with its fan table open), 2 the AD editor (its table active), 3 the drawing list.
void OpenRmtkpvMaintenance(TDM1& dm, QWidget* startForm, int index);

} // namespace kv::rmtkpv
