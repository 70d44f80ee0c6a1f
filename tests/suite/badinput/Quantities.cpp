#include "Quantities.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace kvbadinput {

std::optional<double> Quantity::read(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(?:[.,][0-9]+)?$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool Quantity::admits(const QString& text, double* value) const {
    if (value) *value = 0;
    const QString t = text.trimmed();
    if (t.isEmpty()) return emptyAllowed;
    const std::optional<double> v = read(t);
    if (!v) return false;
    const qsizetype sep = std::max(t.indexOf(u','), t.indexOf(u'.'));
    QString fraction = sep < 0 ? QString() : t.mid(sep + 1);
    while (fraction.endsWith(u'0')) fraction.chop(1); // "2,50" has the decimals of "2,5"
    if (decimals >= 0 && int(fraction.size()) > decimals) return false;
    if (*v < min || (aboveMin && *v == min)) return false;
    if (!maxAtCalculate && *v > max) return false;
    if (value) *value = *v;
    return true;
}

QString Quantity::text(double v, int decimals) {
    QString s = QString::number(v, 'f', decimals);
    return s.replace(u'.', u',');
}

std::vector<Quantity::Case> Quantity::cases() const {
    std::vector<Case> out;
    // A row of any decimals is typed with two.
    const int decimals = this->decimals < 0 ? 2 : this->decimals;
    const double step = std::pow(10.0, -decimals);
    const double lowest = aboveMin ? min + step : min;
    const double belowLowest = aboveMin ? min : min - step;
    out.push_back({QStringLiteral("lowest"), text(lowest, decimals)});
    out.push_back({QStringLiteral("below the lowest"), text(belowLowest, decimals)});
    if (!maxAtCalculate) {
        out.push_back({QStringLiteral("highest"), text(max, decimals)});
        out.push_back({QStringLiteral("above the highest"), text(max + step, decimals)});
    }
    // Inside the row, away from its ends: a decimal in a whole-number field, and a decimal
    // typed with a point (read as the decimal comma).
    const double top = maxAtCalculate ? lowest + 100 : max;
    const double inside = std::floor((lowest + top) / 2);
    if (decimals == 0) {
        out.push_back({QStringLiteral("a decimal in a whole number"), text(inside + 0.5, 1)});
    } else {
        QString point = text(inside + step, decimals);
        point.replace(u',', u'.');
        out.push_back({QStringLiteral("a decimal typed with a point"), point});
        if (this->decimals > 0) out.push_back({QStringLiteral("one decimal too many"), text(inside + step / 10, decimals + 1)});
    }
    return out;
}

QString Quantity::describe() const {
    const int decimals = this->decimals < 0 ? 2 : this->decimals;
    QString s = (aboveMin ? QStringLiteral("above ") : QString()) + text(min, decimals)
                + QStringLiteral(" to ") + (maxAtCalculate ? QStringLiteral("its calculation's bound") : text(max, decimals));
    s += this->decimals == 0 ? QStringLiteral(", whole")
         : this->decimals < 0 ? QStringLiteral(", any decimals") : QStringLiteral(", %1 decimals").arg(decimals);
    if (emptyAllowed) s += QStringLiteral(", may stay empty");
    return s;
}

namespace {

Quantity q(const char* name, double min, double max, int decimals, bool emptyAllowed) {
    Quantity x;
    x.name = QString::fromUtf8(name);
    x.min = min;
    x.max = max;
    x.decimals = decimals;
    x.emptyAllowed = emptyAllowed;
    return x;
}
Quantity above(Quantity x) {
    x.aboveMin = true;
    return x;
}
Quantity boundAtCalculate(Quantity x) {
    x.maxAtCalculate = true;
    return x;
}
Quantity emptied(Quantity x, const char* shows) {
    x.emptyShows = QString::fromLatin1(shows);
    return x;
}
Stored setting(const char* section, const char* name) {
    return {Stored::Kind::Setting, QString::fromLatin1(section), QString::fromLatin1(name), {}};
}
// Stored by a button that then asks where to write its document (the quotation's PDF).
Stored beforeFile(Stored s) {
    s.asksFile = true;
    return s;
}
Stored currencyColumn(const char* column) { return {Stored::Kind::CurrencyTable, {}, QString::fromLatin1(column), {}}; }
// Archived by the CRM-linked form's OK: the column of the CRM's document row, and the last
// quotation's setting the form opens with next time.
Stored crmArchive(const char* column, const char* section, const char* setting) {
    return {Stored::Kind::CrmArchive, QString::fromLatin1(section), QString::fromLatin1(column), QString::fromLatin1(setting)};
}

// An airflow of a program's units in m³/h and in l/s (the l/s bound: the m³/h one / 3.6,
// rounded).
Quantity airflow(int most, bool emptyAllowed) { return q("an airflow in m³/h", 1, most, 0, emptyAllowed); }
Quantity airflowLs(int most, bool emptyAllowed) {
    return q("an airflow in l/s", 1, std::round(most / 3.6), 0, emptyAllowed);
}

// A mixture's concentration: the range its entry in the fluid list shows ("(10-60%)").
bool concentrationShown(QWidget* form, Quantity& q) {
    auto* fluid = form->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    static const QRegularExpression range(QStringLiteral("\\(([0-9]+)-([0-9]+) ?%\\)"));
    const QRegularExpressionMatch m = fluid ? range.match(fluid->currentText()) : QRegularExpressionMatch();
    if (!m.hasMatch()) return false;
    q.min = m.captured(1).toDouble();
    q.max = m.captured(2).toDouble();
    return true;
}

// The extract airflow of a 3-way box: 70 to 120 % of the supply, which the form shows as the
// airflow it opens with and that airflow's percentage of the supply on its slider.
bool extractShown(QWidget* form, Quantity& q) {
    auto* airflow = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* slider = form->findChild<QSlider*>();
    const std::optional<double> a = airflow ? Quantity::read(airflow->text()) : std::nullopt;
    if (!a || !slider || slider->value() <= 0) return false;
    const double supply = std::round(*a * 100 / slider->value());
    q.min = std::ceil(supply * 0.7 - 1e-9);
    q.max = std::floor(supply * 1.2 + 1e-9);
    return true;
}

// A fixed air outlet: the air a fluid heats leaves colder than the fluid enters, the air it
// cools warmer (to the field's hundredths), within the air's -40 to 60 °C; the form shows the
// fluid's inlet and the application (its first radio button heating, its second cooling).
bool outletShown(QWidget* form, Quantity& q) {
    auto* fluidIn = form->findChild<QLineEdit*>(QStringLiteral("Edit6"));
    const std::optional<double> t = fluidIn ? Quantity::read(fluidIn->text()) : std::nullopt;
    QWidget* group = form->findChild<QWidget*>(QStringLiteral("wwRadioGroup1"));
    const QList<QRadioButton*> items = group ? group->findChildren<QRadioButton*>() : QList<QRadioButton*>();
    int item = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) item = i;
    if (!t || item < 0 || item > 1) return false;
    const double inlet = t.value_or(0.0);
    double lo = -40, hi = 60;
    if (item == 0) hi = std::min(hi, (std::ceil(inlet * 100 - 1e-6) - 1) / 100);
    else lo = std::max(lo, (std::floor(inlet * 100 + 1e-6) + 1) / 100);
    if (lo > hi) return false;
    q.min = lo;
    q.max = hi;
    return true;
}

} // namespace

const std::vector<Row>& rows() {
    // Sources of the figures: the catalogue's largest unit of each range (its airflow and the
    // external pressure its fans reach), the coil library's input ranges (temperatures from
    // -100 to 120 °C, the air's from -40 to 60 °C; humidity and concentrations in %), the price lists' amounts (twelve
    // digits, the currency's two decimals) and the currency table (a rate up to 1000 and a
    // price coefficient up to 10, at which every price still shows whole).
    static const std::vector<Row> all = [] {
        std::vector<Row> r;
        auto add = [&r](const char* programs, const char* field, const Quantity& x, Stored s = {}, const char* ok = "",
                        bool (*shown)(QWidget*, Quantity&) = nullptr) {
            r.push_back({QString::fromLatin1(programs), QString::fromUtf8(field), x, s, QString::fromLatin1(ok), shown});
        };
        // The settings forms every program shares.
        add("", "Frm_MarkUp \\| Edit1", q("a mark-up factor", 0.5, 10, 4, false), setting("Commun\\User", "MarkupKalvorGroup"), "BitBtn1");
        add("", "Frm_devise \\| JvDBGrid1 column 1", above(q("a currency rate", 0, 1000, 6, false)), currencyColumn("TAUX"),
            "BitBtnWithColor2");
        add("", "Frm_devise \\| JvDBGrid1 column 2", above(q("a price coefficient", 0, 10, 6, false)), currencyColumn("COEFF"),
            "BitBtnWithColor2");
        add("", "Frm_devise \\| JvDBGrid1 column 3", q("a currency's decimals", 0, 6, 0, false), currencyColumn("DECIMALES"),
            "BitBtnWithColor2");
        // The quotation: its gross price, discount and quantity; an option's quantity; a
        // special execution's price.
        add("", "Frm_(Offert_a|KVGsql) \\| Edit5$", q("a gross price", 0, 999999999999.0, 2, false));
        // The plain quotation form stores its discount and quantity as its PDF button is
        // pressed, before the file is asked for.
        add("", "Frm_Offert_a \\| Edit6$", q("a discount in %", 0, 100, 2, true), beforeFile(setting("Commun\\LastOffre", "remise")), "BitBtn2");
        add("", "Frm_Offert_a \\| Edit8$", q("a quantity of units", 1, 9999, 0, true), beforeFile(setting("Commun\\LastOffre", "quantite")), "BitBtn2");
        // The CRM-linked form archives them in the CRM with its PDF button ("Archive" ticked).
        add("", "Frm_KVGsql \\| Edit6$", q("a discount in %", 0, 100, 2, true), crmArchive("Discount", "Commun\\LastOffre", "remise"), "BitBtn2");
        add("", "Frm_KVGsql \\| Edit8$", q("a quantity of units", 1, 9999, 0, true), crmArchive("Qty", "Commun\\LastOffre", "quantite"), "BitBtn2");
        add("", "Frm_Options \\| wwDBGrid1 column 4", q("a quantity of an option", 0, 9999, 0, true));
        add("", "Frm_Special \\| Edit2", q("a typed price", 0, 9999999, 2, true));
        // The test room: its sides (a room of the trade's test rooms, up to 100 m) and the
        // microphone's distance (bounded by the room; emptied, the 3 m the calculation takes).
        add("", "Frm_Test_Room \\| GroupBox1/Panel3/Edit[123]", above(q("a side of the test room in m", 0, 100, -1, false)));
        add("", "Frm_Test_Room \\| GroupBox2/Edit4", emptied(boundAtCalculate(above(q("the microphone's distance in m", 0, 0, -1, true))), "3"));
        // The coil form: the coil library's ranges, but the air a unit's coil meets (outdoor air
        // of a European winter down to -40 °C, warmed or mixed air up to 60 °C); the airflow is
        // bounded by the coil's face, refused at Calculate.
        const char* coil = "Frm_(detail|HRzBA)_batteries \\| ";
        auto coilField = [&](const char* field, const Quantity& x) { add("", (QString::fromLatin1(coil) + QString::fromLatin1(field)).toUtf8().constData(), x); };
        coilField("Edit32$", boundAtCalculate(q("a coil's airflow in m³/h", 1, 0, 2, true)));
        coilField("Edit32LS$", boundAtCalculate(q("a coil's airflow in l/s", 1, 0, 2, true)));
        coilField("Edit4$", q("the air inlet temperature in °C", -40, 60, 2, true));
        coilField("Edit5$", q("the air inlet's relative humidity in %", 0, 100, 2, true));
        coilField("Edit6$", q("the fluid inlet temperature in °C", -100, 120, 2, true));
        coilField("Edit7$", q("the fluid outlet temperature in °C", -100, 120, 2, true));
        add("", "Frm_(detail|HRzBA)_batteries \\| Edit95$", q("a fixed air outlet temperature in °C", -40, 60, 2, true), {}, "", outletShown);
        add("KOIL", "Frm_(detail|HRzBA)_batteries \\| Edit33$", q("the site's altitude in m", 0, 7000, 1, true));
        coilField("Edit33$", q("the site's altitude in m", -500, 7000, 1, true));
        add("", "Frm_(detail|HRzBA)_batteries \\| Edit3$", q("a mixture's concentration in %", 0, 100, 2, true), {}, "", concentrationShown);
        // The special coil: its geometry (the library's finned length up to 7400 mm and height
        // up to 2400 mm, up to 24 rows) and the refrigerant's temperature differences.
        coilField("Panel(KOIL|BA)/Edit41$", q("a number of tubes left out", 0, 9999, 0, false));
        coilField("Panel(KOIL|BA)/Edit42$", q("a largest fluid pressure drop in Pa", 0, 1e6, 2, false));
        coilField("Panel(KOIL|BA)/Edit43$", q("a fouling factor in m²K/W", 0, 0.01, 6, false));
        coilField("Panel(KOIL|BA)/Edit44$", q("a safety factor from 0 to 1", 0, 1, 4, false));
        coilField("Panel(KOIL|BA)/Edit45$", q("a finned length in mm", 1, 7400, 2, false));
        coilField("Panel(KOIL|BA)/Edit46$", q("a finned height in mm", 1, 2400, 2, false));
        // A coil has one row and one circuit at least.
        coilField("Panel(KOIL|BA)/Edit47$", q("a number of rows", 1, 24, 0, false));
        coilField("Panel(KOIL|BA)/Edit48$", q("a number of circuits", 1, 9999, 0, false));
        coilField("Panel(KOIL|BA)/GroupBox(Evap|Condens)/Edit(8|10|11|12)$", q("a temperature difference in K", 0, 100, 2, true));
        coilField("Panel(KOIL|BA)/GroupBoxEvap/Edit9$", q("a condensing temperature in °C", -100, 120, 2, true));
        // The fan-unit start forms: the range's largest unit (airflow) and its fans' pressure.
        add("KEV", "Frm_Menu \\| .*wwEdit1$", airflow(4400, true));
        add("KEV", "Frm_Menu \\| .*wwEdit1LS$", airflowLs(4400, true));
        add("KEV|KORDA", "Frm_Menu \\| .*wwEdit2$", q("an external pressure in Pa", 0, 950, 0, true));
        add("KORDA", "Frm_Menu \\| .*wwEdit1$", airflow(6000, true));
        add("KORDA", "Frm_Menu \\| .*wwEdit1LS$", airflowLs(6000, true));
        // The heat-recovery start forms: both airflows (the range's largest unit), the outdoor
        // and indoor air of the exchanger's duty.
        const char* recovery = "PARIODV|TESSELUNITDV|VENTRAHSGT|VENTRAHS";
        // TESSEL UNIT DV: its one size rates 200 to 1100 m³/h, the program takes up to 1050; in
        // l/s 56 (202 m³/h) to 291 (1048 m³/h).
        add("TESSELUNITDV", "Frm_Menu \\| .*/Edit[14]$", q("an airflow in m³/h", 200, 1050, 0, false));
        add("TESSELUNITDV", "Frm_Menu \\| .*/Edit[14]LS$", q("an airflow in l/s", 56, 291, 0, false));
        // PARIO DV: its sizes rate 150 (450 GT) to 1050 m³/h; in l/s the whole figures whose
        // m³/h is rated, 42 (151 m³/h) to 291 (1048 m³/h).
        add("PARIODV", "Frm_Menu \\| .*/Edit[14]$", q("an airflow in m³/h", 150, 1050, 0, false));
        add("PARIODV", "Frm_Menu \\| .*/Edit[14]LS$", q("an airflow in l/s", 42, 291, 0, false));
        // VENTRA HS GT: the sizes its start form offers rate 150 (450 GT) to 1900 m³/h (1600
        // GT; the 2000 GT is never offered); in l/s the whole figures whose m³/h is rated, 42
        // (151 m³/h) to 527 (1897 m³/h).
        add("VENTRAHSGT", "Frm_Menu \\| .*/Edit[14]$", q("an airflow in m³/h", 150, 1900, 0, false));
        add("VENTRAHSGT", "Frm_Menu \\| .*/Edit[14]LS$", q("an airflow in l/s", 42, 527, 0, false));
        add("VENTRAHS", "Frm_Menu \\| .*/Edit[14]$", airflow(3720, false));
        add("VENTRAHS", "Frm_Menu \\| .*/Edit[14]LS$", airflowLs(3720, false));
        add(recovery, "Frm_Menu \\| .*/Edit2$", q("the outdoor air temperature in °C", -20, 50, 0, false));
        add(recovery, "Frm_Menu \\| .*/Edit5$", q("the indoor air temperature in °C", 0, 50, 0, false));
        add(recovery, "Frm_Menu \\| .*/Edit[36]$", q("a relative humidity in %", 0, 100, 0, false));
        // ORN's composer: the supply airflow of its largest unit; a 3-way box's extract airflow.
        add("ORN", "Frm_Menu \\| .*/Edit1$", airflow(8800, true));
        add("ORN", "Frm_Menu \\| .*/Edit1LS$", airflowLs(8800, true));
        add("", "Frm_DebitOut \\| Edit1$", q("an extract airflow in m³/h", 0, 0, 0, true), {}, "", extractShown);
        // RMTKPV's duty lists: an airflow and a pressure of its fans' curves (four digits).
        add("RMTKPV", "Frm_Choix_(AC|ECM) \\| PanelDuty/Edit1$", airflow(9999, true));
        add("RMTKPV", "Frm_Choix_(AC|ECM) \\| PanelDuty/Edit1LS$", q("an airflow in l/s", 1, 2777, 0, true));
        add("RMTKPV", "Frm_Choix_(AC|ECM) \\| PanelDuty/Edit2$", q("a static pressure in Pa", 0, 9999, 0, true));
        // RMTKPV's fan tables: the curve points and the columns of each fan's data.
        const char* grid = "Frm_UpdateFan_(ECM|AC|AD) \\| DBGrid2 column [0-9]+ \\(";
        auto column = [&](const char* names, const Quantity& x) {
            add("RMTKPV", (QString::fromLatin1(grid) + QString::fromLatin1(names) + QStringLiteral("\\)$")).toUtf8().constData(), x);
        };
        // A fan's working and chart ranges, blades, outlet sides and poles are needed: never empty.
        column("(PLAGEMIN|PLAGEMAX|GRAPHMIN|GRAPHMAX)", q("a fan's working or chart airflow in m³/h", 0, 99999, 0, false));
        column("(M3H_[0-9]+|DEBITLIM|debitlim)", q("an airflow in m³/h", 0, 99999, 0, true));
        column("PSTAT_[0-9]+", q("a static pressure in Pa", 0, 9999, 0, true));
        column("(RPM_[0-9]+)", q("a fan speed in rpm", 0, 99999, 0, true));
        column("(WATT_[0-9]+|WMIN|WMOY|WMAX)", q("a power in W", 0, 99999, 0, true));
        column("(AMP_[0-9]+|AMIN|AMOY|AMAX|CALIB_PROT)", q("a current in A", 0, 999.99, 2, true));
        column("(PAMIN|PAMAX)", q("a pressure limit in Pa", 0, 9999, 1, true));
        column("(TMIN|TMOY|TMAX)", q("an air temperature at a limit in °C", -100, 200, 1, true));
        column("(SECT_H|SECT_L)", q("a side of a fan's outlet in mm", 1, 9999, 0, false));
        column("BLADES", q("a number of blades", 1, 99, 0, false));
        column("POLES", q("a number of motor poles", 2, 48, 0, false));
        column("SPEED", q("a speed step of a motor", 1, 99, 0, true));
        column("TEST", q("a laboratory test number", 1, 999999, 0, true));
        column("TRI", q("three-phase (1) or not (0)", 0, 1, 0, false));
        column("RPM", q("the reference curve's speed in rpm", 1, 99999, 1, false));
        column("(M3_[0-9]+|P[0-9]+)", q("an airflow in m³/h or its pressure in Pa", 0, 99999, 2, true));
        column("NSTAT[0-9]+", q("a static efficiency in %", 0, 100, 2, true));
        return r;
    }();
    return all;
}

const Row* rowOf(const QString& program, const QString& fieldKey) {
    static std::vector<std::pair<QRegularExpression, QRegularExpression>> compiled;
    const std::vector<Row>& all = rows();
    if (compiled.empty())
        for (const Row& r : all)
            compiled.emplace_back(QRegularExpression(QStringLiteral("^(?:") + (r.programs.isEmpty() ? QStringLiteral(".*") : r.programs) + QStringLiteral(")$")),
                                  QRegularExpression(QStringLiteral("^(?:") + r.field + u')'));
    for (size_t i = 0; i < all.size(); ++i)
        if (compiled[i].first.match(program).hasMatch() && compiled[i].second.match(fieldKey).hasMatch()) return &all[i];
    return nullptr;
}

} // namespace kvbadinput
