#include "Src_UpdateFan.h"

#include "RmtkpvData.h"

#include <KvControls.h>
#include <KvNumber.h>
#include <KvNumberField.h>
#include <KvUi.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace kv::rmtkpv {

namespace {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QString cellText(const std::optional<double>& v) { return v ? floatToStr(*v) : QString(); }

// The laboratory grid's columns: title and text of a test.
struct LaboColumn {
    QString title;
    std::function<QString(const LaboTest&)> text;
    int width = 64;
};

std::vector<LaboColumn> laboColumns(bool ac)
{
    std::vector<LaboColumn> c = {
        {QStringLiteral("TEST"), [](const LaboTest& t) { return floatToStr(t.TNUMB); }, 40},
        {QStringLiteral("LIBELLE"), [](const LaboTest& t) { return t.NAME; }, 200},
        {QStringLiteral("CODEID"), [](const LaboTest& t) { return t.CODEID; }},
        {QStringLiteral("NIVEAU"), [](const LaboTest& t) { return t.NIVEAU; }},
        {QStringLiteral("CONDENS"), [](const LaboTest& t) { return t.condtext; }},
        {QStringLiteral("TRI"), [](const LaboTest& t) {
             return t.tri_phases ? (*t.tri_phases ? QStringLiteral("True") : QStringLiteral("False")) : QString();
         }},
        {QStringLiteral("TENSION"), [](const LaboTest& t) { return t.voltage; }},
        {QStringLiteral("FREQUENCE"), [](const LaboTest& t) { return t.freq; }},
        {QStringLiteral("SPEED"), [](const LaboTest& t) { return cellText(t.speed); }},
    };
    for (int n = 0; n < 15; ++n)
        for (size_t v = 0; v < kPointValues.size(); ++v)
            c.push_back({QStringLiteral("C%1_%2").arg(n + 1).arg(kPointValues[v]),
                         [n, v](const LaboTest& t) { return cellText(t.C[size_t(n)][v]); }});
    using Get = std::optional<double> LaboTest::*;
    auto num = [&](const char* title, Get m) {
        c.push_back({QString::fromLatin1(title), [m](const LaboTest& t) { return cellText(t.*m); }});
    };
    if (!ac) {
        num("PA_MIN", &LaboTest::pamin);
        num("PA_MAX", &LaboTest::pamax);
        c.push_back({QStringLiteral("BMG"), [](const LaboTest& t) { return t.acces; }});
        num("AMIN", &LaboTest::AMIN);
        num("AMOY", &LaboTest::AMOY);
        num("AMAX", &LaboTest::AMAX);
        num("WMIN", &LaboTest::WMIN);
        num("WMOY", &LaboTest::WMOY);
        num("WMAX", &LaboTest::WMAX);
        num("T_MIN", &LaboTest::tmin1);
        num("TMOY1", &LaboTest::TMOY1);
        num("T_MAX", &LaboTest::tmax1);
    } else {
        num("PA_MIN", &LaboTest::pamin);
        num("PA_MAX", &LaboTest::pamax);
        num("T_MIN", &LaboTest::tmin1);
        num("T_MAX", &LaboTest::tmax1);
        c.push_back({QStringLiteral("BMG"), [](const LaboTest& t) { return t.acces; }});
        c.push_back({QStringLiteral("MOTOR"), [](const LaboTest& t) { return t.MOTOR; }, 200});
        num("AMIN", &LaboTest::AMIN);
        num("AMAX", &LaboTest::AMAX);
        num("WMIN", &LaboTest::WMIN);
        num("WMAX", &LaboTest::WMAX);
    }
    return c;
}

// Stores the table's pending row (an edit or a new row) after the table's row check. A row
// whose needed field the edit emptied is not stored: said, and the grid (when given) stays on
// the row with that field's cell current and the focus, for the user to complete it. A refused
// store is said and the row stays pending. False: the row is still pending.
bool storePending(db::Table& table, QWidget* owner, KvDBGrid* grid = nullptr, LanguageGridModel* model = nullptr)
{
    if (!table.active() || table.state() == db::Table::State::Browse)
        return true;
    try {
        if (table.beforeScroll)
            table.beforeScroll(table);
        table.post();
        return true;
    } catch (const FanRowIncomplete& e) {
        ui::messageDlg(owner, QString::fromStdString(e.what()));
        if (grid && model) {
            const int row = model->currentRow(), column = model->fieldColumn(e.field);
            if (row >= 0 && column >= 0) {
                const QModelIndex cell = model->index(row, column);
                grid->setCurrentIndex(cell);
                grid->scrollTo(cell);
                // The keyboard back on the form, at the field to fill.
                grid->window()->activateWindow();
                grid->setFocus(Qt::OtherFocusReason);
            }
        }
    } catch (const std::exception& e) {
        ui::messageDlg(owner, QString::fromUtf8(e.what()));
    }
    return false;
}

// The grid's open cell editor handed to the table, then its pending row stored.
bool storeGrid(KvDBGrid* grid, db::Table& table, QWidget* owner)
{
    grid->commitEdit();
    return storePending(table, owner, grid, qobject_cast<LanguageGridModel*>(grid->model()));
}

// The grids' model: a typed cell is checked against its column before it reaches the table's
// row; a refused text is answered once (naming the field) and the stored value stays.
class MaintenanceGridModel : public LanguageGridModel {
public:
    MaintenanceGridModel(db::Table& table, TDM1& dm, bool ad, QWidget* owner, QObject* parent)
        : LanguageGridModel(table, parent), m_dm(dm), m_ad(ad), m_owner(owner)
    {
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return LanguageGridModel::setData(index, value, role);
        // While a refusal is answered the editor loses the focus and hands its text on once
        // more: that one is not answered again.
        if (m_refusing)
            return false;
        const QString typed = value.toString();
        if (typed == cell(index.row(), index.column()).toString())
            return false;
        const QString field = fieldAt(index.column());
        QVariant stored;
        const QString refusal = CheckMaintenanceCell(m_dm, field, MaintenanceColumnOf(field, m_ad), typed, stored);
        if (!refusal.isEmpty()) {
            m_refusing = true;
            ui::messageDlg(m_owner, refusal);
            m_refusing = false;
            return false;
        }
        return LanguageGridModel::setData(index, stored, role);
    }

private:
    TDM1& m_dm;
    bool m_ad;
    QWidget* m_owner;
    bool m_refusing = false;
};

// The cell editor of the grids: Return ends the cell's edit (its text checked and handed to
// the row) and goes no further, so that no button of the form is pressed.
class MaintenanceCellDelegate : public GridDelegate {
public:
    using GridDelegate::GridDelegate;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->property("kvEditEnded").toBool())
            return false; // an editor whose edit ended is on its way out
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* editor = qobject_cast<QWidget*>(o);
                emit commitData(editor);
                editor->setProperty("kvEditEnded", true);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return GridDelegate::eventFilter(o, e);
    }
};

// Escape on the grid (no cell open) while its row is edited gives back the row as stored: the
// pending edit is dropped and the grid stays on the row and column it was at.
class CancelRowOnEscape : public QObject {
public:
    CancelRowOnEscape(KvDBGrid* grid, db::Table& table, LanguageGridModel* model)
        : QObject(grid), m_grid(grid), m_table(table), m_model(model)
    {
        grid->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_grid || e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape
            || static_cast<QKeyEvent*>(e)->modifiers() != Qt::NoModifier || m_grid->editing() || !m_table.active()
            || m_table.state() == db::Table::State::Browse)
            return false;
        const QModelIndex at = m_grid->currentIndex();
        m_table.cancel();
        m_model->reload();
        const int row = std::min(at.row(), m_model->rowCount() - 1);
        if (row >= 0)
            m_grid->setCurrentIndex(m_model->index(row, std::max(0, at.column())));
        return true;
    }

private:
    KvDBGrid* m_grid;
    db::Table& m_table;
    LanguageGridModel* m_model;
};

// The curve points' columns as the fan grids show them: the 15 airflows, then the 15 pressures,
// speeds, powers and currents.
QStringList pointColumns()
{
    QStringList c;
    for (const char* kind : {"M3H", "PSTAT", "RPM", "WATT", "AMP"})
        for (int n = 1; n <= 15; ++n)
            c << QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(n, 2, 10, QChar(u'0'));
    return c;
}

QStringList split(const char* names) { return QString::fromLatin1(names).split(u' '); }

} // namespace

QStringList FanGridColumns(bool ac)
{
    // The columns completed by hand (type, blades, section, ranges) stand beside the fan's
    // code, before the measured points.
    if (!ac)
        return split("TEST LIBELLE CODEID MOTEUR CALIB_PROT TYPEAD BLADES TENSION FREQUENCE SECT_H SECT_L BMG "
                     "PLAGEMIN PLAGEMAX GRAPHMIN GRAPHMAX")
             + pointColumns()
             + split("PAMIN TMIN PAMAX TMAX MOTOR IPCLASS THCLASS CONFORMITY AMIN AMAX WMIN WMAX AMOY WMOY TMOY");
    return split("TEST LIBELLE CODEID TYPEAD BLADES CONDENS POLES SPEED TRI TENSION FREQUENCE SECT_H SECT_L BMG "
                 "PAMIN TMIN PAMAX TMAX MOTOR IPCLASS THCLASS CONFORMITY ESB")
         + pointColumns() + split("AMIN AMAX WMIN WMAX");
}

namespace {

// The fan grid of a table: every column editable and checked where it is typed (a double
// click or a key opens a cell); when the user leaves an edited row (for another row, or by
// closing the form) the row is stored. `columns`: the grid's column order (the table's other
// columns follow); the table's current row follows the grid's, and its marker with it.
LanguageGridModel* editableGrid(KvDBGrid* grid, db::Table& table, TDM1& dm, bool ad, QWidget* owner,
                                const QStringList& columns = {})
{
    auto* model = new MaintenanceGridModel(table, dm, ad, owner, grid);
    model->keyColumns = 0;
    model->columnOrder = columns;
    model->postPending = [&table, grid, model, owner] { return storePending(table, owner, grid, model); };
    model->onError = [owner](const QString& e) { ui::messageDlg(owner, e); };
    auto* delegate = new MaintenanceCellDelegate(grid);
    grid->setItemDelegate(delegate);
    grid->delegate = delegate;
    grid->setEditTriggers(grid->editTriggers() | QAbstractItemView::DoubleClicked);
    grid->setModel(model);
    model->reload();
    new CancelRowOnEscape(grid, table, model);
    // Each column's rule travels with the grid, for whoever looks at what a cell takes.
    for (int c = 0; c < model->columnCount(); ++c) {
        const MaintenanceColumn col = MaintenanceColumnOf(model->fieldAt(c), ad);
        if (col.kind == MaintenanceColumn::Kind::Text)
            ui::setColumnTextRule(grid, c, {col.length, col.required});
        else
            ui::setColumnRule(grid, c, col.rule);
    }
    // Another row made current: once the view has handed over its editor, the row left is
    // stored and the grid stays on the row the user went to.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, owner,
                     [grid, model, &table, owner](const QModelIndex& now) {
                         const int row = now.row(), column = now.column();
                         QTimer::singleShot(0, owner, [grid, model, &table, owner, row, column] {
                             if (table.state() != db::Table::State::Browse && model->currentRow() != row) {
                                 // A row left incomplete keeps the grid on it.
                                 if (!storePending(table, owner, grid, model))
                                     return;
                                 if (row >= 0 && row < model->rowCount())
                                     grid->setCurrentIndex(model->index(row, std::max(0, column)));
                             }
                             // The table's current row is the one the user went to.
                             if (table.active() && table.state() == db::Table::State::Browse && row >= 0
                                 && row < table.recordCount() && table.recNo() != row && grid->currentIndex().row() == row)
                                 table.moveTo(row);
                         });
                     });
    return model;
}

// A typed text as a message quotes it: on one line, at most 40 characters.
QString quotedTyped(const QString& typed)
{
    const QString t = typed.simplified();
    return t.size() > 40 ? t.left(39) + QChar(0x2026) : t;
}

// Values stored before the cells were checked that their column does not take, said once over
// the shown form ("ZE0450 PAMIN", at most ten named); they stay as they are until typed over.
void flagUncheckedValues(QWidget* form, TDM1& dm, db::Table& table, bool ad, const QString& key)
{
    QStringList bad;
    int count = 0;
    const QStringList fields = table.fieldNames();
    // A needed field a laboratory import left empty is said by the row check when the row is
    // edited, not here.
    const QStringList needed = ad ? QStringList() : EcFanMandatoryFields() + AcFanMandatoryFields();
    for (int r = 0; r < table.recordCount(); ++r)
        for (const QString& f : fields) {
            if (needed.contains(f, Qt::CaseInsensitive) && table.valueAt(r, f).toString().trimmed().isEmpty())
                continue;
            QVariant stored;
            if (CheckMaintenanceCell(dm, f, MaintenanceColumnOf(f, ad), table.valueAt(r, f).toString(), stored).isEmpty())
                continue;
            if (++count <= 10)
                bad << table.valueAt(r, key).toString() + u' ' + f;
        }
    if (bad.isEmpty())
        return;
    if (count > 10)
        bad << QString(QChar(0x2026));
    const QString text = dm.Text(QStringLiteral("txt9927")).arg(bad.join(QStringLiteral(", ")));
    QTimer::singleShot(0, form, [form, text] { ui::messageDlg(form, text); });
}

} // namespace

MaintenanceColumn MaintenanceColumnOf(const QString& field, bool adTable)
{
    using Kind = MaintenanceColumn::Kind;
    const QString f = field.toUpper();
    auto text = [](int length, bool required = false) {
        MaintenanceColumn c;
        c.length = length;
        c.required = required;
        return c;
    };
    auto number = [](Kind kind, double min, double max, int decimals, bool emptyAllowed) {
        MaintenanceColumn c;
        c.kind = kind;
        c.rule = NumberRule{min, max, decimals, emptyAllowed};
        return c;
    };
    static const QRegularExpression point(QStringLiteral("^(M3H|PSTAT|RPM|WATT|AMP)_\\d+$"));
    static const QRegularExpression adPoint(QStringLiteral("^(M3_|P|NSTAT)\\d+$"));
    if (adTable) {
        if (f == QLatin1String("TYPEAD"))
            return text(15, true);
        if (f == QLatin1String("RPM")) // the reference curve's speed
            return number(Kind::Real, 1, 99999, 1, false);
        if (const auto m = adPoint.match(f); m.hasMatch()) {
            const QString kind = m.captured(1);
            if (kind == QLatin1String("NSTAT")) // a static efficiency, in %
                return number(Kind::Real, 0, 100, 2, true);
            return number(Kind::Real, 0, 99999, 2, true); // an airflow (m³/h) and its pressure
        }
        return text(50);
    }
    // The fan tables: the curve points (airflow m³/h, static pressure Pa, speed rpm, power W,
    // current A), whole numbers but the current; a point may stay empty.
    if (const auto m = point.match(f); m.hasMatch()) {
        const QString kind = m.captured(1);
        if (kind == QLatin1String("AMP"))
            return number(Kind::NumberText, 0, 999.99, 2, true);
        if (kind == QLatin1String("PSTAT"))
            return number(Kind::NumberText, 0, 9999, 0, true);
        return number(Kind::NumberText, 0, 99999, 0, true);
    }
    struct Known {
        const char* name;
        MaintenanceColumn column;
    };
    static const Known known[] = {
        {"TEST", number(Kind::Real, 1, 999999, 0, true)},           // the laboratory's test number
        {"TRI", number(Kind::YesNo, 0, 1, 0, false)},               // three-phase: 1 or 0
        {"PLAGEMIN", number(Kind::NumberText, 0, 99999, 0, true)}, // working and chart ranges, m³/h
        {"PLAGEMAX", number(Kind::NumberText, 0, 99999, 0, true)},
        {"GRAPHMIN", number(Kind::NumberText, 0, 99999, 0, true)},
        {"GRAPHMAX", number(Kind::NumberText, 0, 99999, 0, true)},
        {"DEBITLIM", number(Kind::NumberText, 0, 99999, 0, true)},
        {"PAMIN", number(Kind::NumberText, 0, 9999, 1, true)},     // pressure limits, Pa
        {"PAMAX", number(Kind::NumberText, 0, 9999, 1, true)},
        {"TMIN", number(Kind::NumberText, -100, 200, 1, true)},    // temperatures at the limits, °C
        {"TMOY", number(Kind::NumberText, -100, 200, 1, true)},
        {"TMAX", number(Kind::NumberText, -100, 200, 1, true)},
        {"AMIN", number(Kind::NumberText, 0, 999.99, 2, true)},    // currents, A
        {"AMOY", number(Kind::NumberText, 0, 999.99, 2, true)},
        {"AMAX", number(Kind::NumberText, 0, 999.99, 2, true)},
        {"CALIB_PROT", number(Kind::NumberText, 0, 999.99, 2, true)},
        {"WMIN", number(Kind::NumberText, 0, 99999, 0, true)},     // powers, W
        {"WMOY", number(Kind::NumberText, 0, 99999, 0, true)},
        {"WMAX", number(Kind::NumberText, 0, 99999, 0, true)},
        {"SECT_H", number(Kind::NumberText, 1, 9999, 0, true)},    // outlet sides, mm
        {"SECT_L", number(Kind::NumberText, 1, 9999, 0, true)},
        {"BLADES", number(Kind::NumberText, 1, 99, 0, true)},
        {"POLES", number(Kind::NumberText, 2, 48, 0, true)},
        {"SPEED", number(Kind::NumberText, 1, 99, 0, true)},       // the step of a multi-speed motor
        {"CODEID", text(6, true)},
        {"LIBELLE", text(25)},
        {"MOTEUR", text(15)},
        {"MOTORID", text(6)},
        {"TENSION", text(6)},
        {"FREQUENCE", text(6)},
        {"BMG", text(1)},
        {"TYPEAD", text(12)},
        {"CONDENS", text(10)},
        {"MOTOR", text(50)},
        {"IPCLASS", text(4)},
        {"THCLASS", text(4)},
        {"CONFORMITY", text(30)},
        {"ESB", text(10)},
    };
    // A field the fan data need takes no empty text: its refusals never offer one.
    static const QStringList needed = EcFanMandatoryFields() + AcFanMandatoryFields();
    for (const Known& k : known)
        if (f == QLatin1String(k.name)) {
            MaintenanceColumn c = k.column;
            if (needed.contains(f)) {
                c.required = true;
                c.rule.emptyAllowed = false;
            }
            return c;
        }
    return text(6); // the width of the tables' other columns
}

QString CheckMaintenanceCell(TDM1& dm, const QString& field, const MaintenanceColumn& column, const QString& typed,
                             QVariant& stored)
{
    using Kind = MaintenanceColumn::Kind;
    if (column.kind == Kind::Text) {
        if (column.required && typed.trimmed().isEmpty())
            return dm.Text(QStringLiteral("txt9926")).arg(field);
        if (typed.size() > column.length)
            return dm.Text(QStringLiteral("txt9925")).arg(field, quotedTyped(typed), QString::number(column.length));
        stored = typed;
        return {};
    }
    double v = 0;
    if (checkNumber(column.rule, typed, &v) != NumberCheck::Accepted)
        return field + QStringLiteral(": ") + dm.numberRefusal(column.rule, typed);
    const bool empty = numberTextOf(typed).isEmpty();
    switch (column.kind) {
    case Kind::Real: stored = empty ? QVariant() : QVariant(v); break;
    case Kind::YesNo: stored = qlonglong(v); break;
    default: stored = empty ? QString() : floatToStr(v); break;
    }
    return {};
}

bool SetFanTableIndex(db::Table& fans, const QString& index)
{
    static const QStringList indexes = {QStringLiteral("CODEID"), QStringLiteral("LIBELLE"), QStringLiteral("TEST")};
    for (const QString& i : indexes)
        if (i.compare(index.trimmed(), Qt::CaseInsensitive) == 0) {
            fans.setIndexName(i);
            return true;
        }
    return false;
}

UpdateFanForm::UpdateFanForm(TDM1& dm, bool ac, QWidget* parent)
    : ProgramForm(dm, ac ? QStringLiteral("Frm_UpdateFan_AC") : QStringLiteral("Frm_UpdateFan_ECM"), 1018, 742, parent),
      m_ac(ac)
{
    setActivation(Activation::OnModalReturn);
    setWindowTitle(ac ? QStringLiteral("RMTKPV Serie - AC") : QStringLiteral("RMTKPV Serie - ZEK"));
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(0, 0, 1018, 330);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QString::fromUtf8("Ajouter ventilateur sélectionné"), 8, 339, 231, 53);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("TRI"), 880, 358, 40);
    Label1->setFont(bold);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("CODEID"), QStringLiteral("LIBELLE"), QStringLiteral("TEST")});
    ComboBox1->setGeometry(930, 355, 75, 21);
    DBGrid2 = new KvDBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setGeometry(0, 402, 1018, 340);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // A choice from the list, or a typed text confirmed with Enter.
    connect(ComboBox1, &QComboBox::textActivated, this, [this] { ComboBox1Change(); });
}

db::Table& UpdateFanForm::fans() { return m_ac ? *Rmtkpv(tdm1()).TblFAN_AC1 : *tdm1().TblFAN_ECM1; }

void UpdateFanForm::FormActivate()
{
    if (!fanModel) {
        fanModel = editableGrid(DBGrid2, fans(), tdm1(), false, this, FanGridColumns(m_ac));
        DBGrid2->setColumnWidth(0, 40);
        flagUncheckedValues(this, tdm1(), fans(), false, QStringLiteral("CODEID"));
    }
    if (m_queryOpen)
        return; // an open list stays as it was read
    WaitCursor wait;
    m_queryOpen = true;
    QString error;
    m_tests = ReadLaboTests(MisFolder(tdm1()), error);
    const std::vector<LaboColumn> cols = laboColumns(m_ac);
    DBGrid1->setColumnCount(int(cols.size()));
    DBGrid1->setRowCount(int(m_tests.size()));
    for (int c = 0; c < int(cols.size()); ++c) {
        DBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(cols[size_t(c)].title));
        DBGrid1->setColumnWidth(c, cols[size_t(c)].width);
        for (int r = 0; r < int(m_tests.size()); ++r)
            DBGrid1->setItem(r, c, new QTableWidgetItem(cols[size_t(c)].text(m_tests[size_t(r)])));
    }
    if (!m_tests.empty())
        DBGrid1->selectRow(0);
    if (!error.isEmpty()) {
        QApplication::restoreOverrideCursor();
        ui::messageDlg(this, error);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void UpdateFanForm::FormClose()
{
    m_queryOpen = false;
    m_tests.clear();
    DBGrid1->setRowCount(0);
}

void UpdateFanForm::done(int r)
{
    // A row left incomplete keeps the form open on it.
    if (fanModel && !storeGrid(DBGrid2, fans(), this))
        return;
    FormClose();
    ProgramForm::done(r);
}

void UpdateFanForm::BitBtn1Click()
{
    TDM1& dm = tdm1();
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= int(m_tests.size())) {
        ui::messageDlg(this, dm.Text(QStringLiteral("txt9923")));
        return;
    }
    db::Table& t = fans();
    // The grid's pending edit is stored first.
    if (!storePending(t, this, fanModel ? DBGrid2 : nullptr, fanModel))
        return;
    QStringList cut;
    QString error;
    if (!ImportLaboTest(t, m_tests[size_t(row)], m_ac, cut, error)) {
        ui::messageDlg(this, error);
        return;
    }
    if (!cut.isEmpty())
        ui::messageDlg(this, dm.Text(QStringLiteral("txt9922")).arg(cut.join(QStringLiteral(", "))));
    if (fanModel)
        DBGrid2->selectRow(t.recNo());
}

void UpdateFanForm::ComboBox1Change()
{
    db::Table& t = fans();
    if (!SetFanTableIndex(t, ComboBox1->currentText())) {
        // Only the table's indexes are applied; another text never reaches the engine.
        ui::messageDlg(this, tdm1().Text(QStringLiteral("txt9921")).arg(ComboBox1->currentText()));
        return;
    }
    if (fanModel)
        fanModel->reload();
}

TFrm_UpdateFan_AD::TFrm_UpdateFan_AD(TDM1& dm, QWidget* parent)
    : ProgramForm(dm, QStringLiteral("Frm_UpdateFan_AD"), 1018, 742, parent)
{
    setWindowTitle(QStringLiteral("RMTKPV Serie - AD"));
    const char* caps[6] = {"|<", "<", ">", ">|", "+", "-"};
    for (int i = 0; i < 6; ++i)
        DBNavigator1[size_t(i)] = button(QStringLiteral("DBNavigator1_%1").arg(i), QString::fromLatin1(caps[i]), 4 + 30 * i, 8, 28, 25);
    DBGrid2 = new KvDBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setGeometry(0, 40, 1018, 702);
}

void TFrm_UpdateFan_AD::done(int r)
{
    // The row being edited is stored when the editor closes.
    if (model)
        storeGrid(DBGrid2, *tdm1().TblAD1, this);
    ProgramForm::done(r);
}

void TFrm_UpdateFan_AD::FormActivate()
{
    QApplication::restoreOverrideCursor();
    if (model)
        return;
    db::Table& t = *tdm1().TblAD1;
    model = editableGrid(DBGrid2, t, tdm1(), true, this);
    flagUncheckedValues(this, tdm1(), t, true, QStringLiteral("TYPEAD"));
    auto guarded = [this](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ui::messageDlg(this, QString::fromUtf8(e.what()));
        }
        model->reload();
        if (tdm1().TblAD1->recNo() >= 0)
            DBGrid2->selectRow(tdm1().TblAD1->recNo());
    };
    auto store = [&t] {
        if (t.state() != db::Table::State::Browse)
            t.post();
    };
    connect(DBNavigator1[0], &QPushButton::clicked, this, [=, &t] { guarded([&] { store(); t.first(); }); });
    connect(DBNavigator1[1], &QPushButton::clicked, this, [=, &t] { guarded([&] { store(); t.prior(); }); });
    connect(DBNavigator1[2], &QPushButton::clicked, this, [=, &t] { guarded([&] { store(); t.next(); }); });
    connect(DBNavigator1[3], &QPushButton::clicked, this, [=, &t] { guarded([&] { store(); t.last(); }); });
    connect(DBNavigator1[4], &QPushButton::clicked, this, [=, &t] { guarded([&] { store(); t.append(); }); });
    connect(DBNavigator1[5], &QPushButton::clicked, this, [=, this, &t] {
        if (t.isEmpty() || ui::messageDlg(this, tdm1().Text(QStringLiteral("txt9924")), ui::MsgDlgType::Confirmation,
                                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        guarded([&] {
            if (t.state() != db::Table::State::Browse)
                t.cancel();
            t.remove();
        });
    });
}

} // namespace kv::rmtkpv
