#pragma once
// The fan-data maintenance forms: the laboratory tests of level "4" with the button that
// appends the chosen one to the EC fan table (TFrm_UpdateFan_ECM) or the AC fan table
// (TFrm_UpdateFan_AC), the fan table's editable grid and its sort list, and the row editor of
// the "AD" table (TFrm_UpdateFan_AD). Their captions are fixed texts.

#include "RmtkpvLabo.h"

#include <KvNumberRule.h>
#include <LanguageGrid.h>
#include <ProgramForm.h>

#include <QComboBox>
#include <QTableWidget>

namespace kv::rmtkpv {

class UpdateFanForm : public ProgramForm {
public:
    UpdateFanForm(TDM1& dm, bool ac, QWidget* parent = nullptr);
    void FormActivate() override;
    void FormClose();
    void BitBtn1Click();
    void ComboBox1Change();

    QTableWidget* DBGrid1 = nullptr; // the laboratory tests
    QPushButton* BitBtn1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the fan table's index
    KvDBGrid* DBGrid2 = nullptr;     // the fan table
    LanguageGridModel* fanModel = nullptr;
    const std::vector<LaboTest>& tests() const { return m_tests; }
    db::Table& fans();

protected:
    void done(int r) override;

private:
    bool m_ac;
    bool m_queryOpen = false;
    std::vector<LaboTest> m_tests;
};

class TFrm_UpdateFan_ECM : public UpdateFanForm {
public:
    explicit TFrm_UpdateFan_ECM(TDM1& dm, QWidget* parent = nullptr) : UpdateFanForm(dm, false, parent) {}
};

class TFrm_UpdateFan_AC : public UpdateFanForm {
public:
    explicit TFrm_UpdateFan_AC(TDM1& dm, QWidget* parent = nullptr) : UpdateFanForm(dm, true, parent) {}
};

class TFrm_UpdateFan_AD : public ProgramForm {
public:
    explicit TFrm_UpdateFan_AD(TDM1& dm, QWidget* parent = nullptr);
    void FormActivate() override;
    // The navigator: first, prior, next, last, insert, delete.
    std::array<QPushButton*, 6> DBNavigator1{};
    KvDBGrid* DBGrid2 = nullptr;
    LanguageGridModel* model = nullptr;

protected:
    void done(int r) override;
};

// What a cell of the maintenance grids takes, by column: a text within the column's width (a
// row's key and a field the fan data need not empty), a number by its rule stored as number
// text (the fan tables' curve points, limits and sides; a needed field's rule takes no empty
// text), a floating-point number (the test number, the AD table's figures), or a yes/no flag
// typed 1 or 0 (three-phase).
struct MaintenanceColumn {
    enum class Kind { Text, NumberText, Real, YesNo };
    Kind kind = Kind::Text;
    NumberRule rule;    // the number kinds
    int length = 0;     // Text: the column's width in characters
    bool required = false;
};
MaintenanceColumn MaintenanceColumnOf(const QString& field, bool adTable);
// Checks a typed text against its column: the value to store in `stored`, or the message
// that refuses it (naming the field) when it makes no sense there.
QString CheckMaintenanceCell(TDM1& dm, const QString& field, const MaintenanceColumn& column, const QString& typed,
                             QVariant& stored);

// The fan table's sort: CODEID, LIBELLE or TEST; false (the table unchanged) for another text.
bool SetFanTableIndex(db::Table& fans, const QString& index);

// The fan grid's columns of the EC (false) or AC (true) import form, in their order; the fan
// table's columns not listed follow them.
QStringList FanGridColumns(bool ac);

} // namespace kv::rmtkpv
