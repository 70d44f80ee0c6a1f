#pragma once
// The RMTKPV fan lists' shared part: the duty typed on the list (airflow in m3/h or l/s,
// pressure in Pa, at most four characters each) that refills the list 10 ms after the last
// change, the access class's conditions, the fan list of the designation combo, the paging
// rule (with a duty the usable fans, without one every fan), the airflow unit.

#include <FanUnitCatalogue.h>
#include <KvDb.h>
#include <Src_Choix.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace kv::rmtkpv {

// The rows of a fan table as the list reads them, kept between refills until the table
// reloads (filter, index, edit, reopening all reload it): typing a duty reads no table.
template <class Row>
class FanRowsCache {
public:
    using Rows = std::vector<fanunit::UnitInput<Row>>;
    const Rows& rows(QObject* owner, db::Table& table, Rows (*read)(db::Table&))
    {
        if (m_table != &table) {
            QObject::disconnect(m_watch);
            m_watch = QObject::connect(&table, &db::Table::rowsChanged, owner, [this] { m_rows.reset(); });
            m_table = &table;
            m_rows.reset();
        }
        if (!m_rows)
            m_rows = read(table);
        return *m_rows;
    }

private:
    db::Table* m_table = nullptr;
    QMetaObject::Connection m_watch;
    std::optional<Rows> m_rows;
};

class DutyListForm : public fanunit::CandidateListForm {
public:
    DutyListForm(TDM1& dm, bool ac, const QString& objectName, QWidget* parent = nullptr);

    fanunit::Duty listDuty() const override;
    int showableCount() const override;
    // SansPointDemande of the next fill: the airflow or the pressure edit is empty.
    bool noDuty() const;
    // The airflow (m3/h) and pressure the list is computed from: what the edits show once
    // their rules accept it.
    QString airflowText() const;
    QString pressureText() const;

    void Edit1Change();
    void Edit1LSChange();
    void Edit2Change();
    void Timer1Timer();
    void RefreshUniteDebit();

    // The access class "AccesBMG": the condition of the designation list (line 3 of Query1)
    // and the suffix of every filter of the fan table.
    static QString accessCondition(const QString& acces);
    static QString accessSuffix(const QString& acces);
    QString acces();

    QLabel *Label121 = nullptr, *Label122 = nullptr, *Label123 = nullptr, *Label124 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit1LS = nullptr, *Edit2 = nullptr;
    QComboBox* JvDBLookupCombo1 = nullptr; // the designations, "< - >" first
    QTimer Timer1;
    QWidget* PanelSeries = nullptr; // the middle band for the list's filters

protected:
    // Refills the designation list from `sql` (its first column the designation, its last
    // the shown text), keeping the shown entry when it is still listed.
    void fillDesignations(const QString& sql);
    // The list is filled and drawn again from its first candidate.
    void refill();
    // The fan a list column shows for the candidate at `position`, or none: the column is then
    // blanked (past the list's end, or with a duty a fan that cannot serve it).
    template <class Fan>
    const Fan* columnFan(int panel, int position, const std::vector<Fan>& fans)
    {
        if (position >= 0 && position < int(fans.size())) {
            const Fan& r = fans[size_t(entryIndex(fans[size_t(position)].test, fans[size_t(position)].id))];
            if (noDutyFill() || !(r.m3h_A == QLatin1String("0") && r.pa_A == QLatin1String("0")))
                return &r;
        }
        blankColumn(panel);
        return nullptr;
    }
    // The column's mini curve drawn by `draw` on a picture of its size; `draw` is kept with
    // the picture and holds copies of what it draws.
    void paintColumn(int panel, const std::function<void(QPainter&, const QSize&)>& draw);

private:
    void blankColumn(int panel);
    bool noDutyFill();
    bool m_converting = false;
};

} // namespace kv::rmtkpv
