#pragma once
// The walk of a configuration form's choices over a model: each choice names price rows (by
// drawing number, the model's rows and those of every model, "ALL") and pictures (the names
// its rules compose); what a choice names and the catalogue lacks is gathered per model and
// listed once.

#include "CatalogueCheck.h"

namespace kv::check {

// The price rows of a program's table prix: by model (TYPEHR upper-cased) and drawing number,
// their labels and whether a row carries its length (LONG).
struct PriceRows {
    QHash<QString, QHash<int, QStringList>> labels;
    QHash<QString, QHash<int, int>> withoutLength;
    bool any(const QString& model, int nodessin) const;
    // A row of the model's or of every model's, whose label holds `marker`.
    bool marked(const QString& model, int nodessin, const QString& marker) const;
    int count(const QString& model, int nodessin) const { return int(labels.value(model.toUpper()).value(nodessin).size()); }
    // The article of the first row of a drawing number, as the price grid lists the rows (by
    // rowid, the model's and every model's together); empty when there is none.
    QString firstCode(const QString& model, int nodessin) const;
    QHash<QString, QHash<int, std::pair<qint64, QString>>> first; // the first row's rowid and CODEID
    // Every row's article code and label, in the price grid's order (the model's rows).
    QHash<QString, QHash<int, QList<std::pair<QString, QString>>>> rows;
};
PriceRows priceRows(const CatalogueDb& db);
// The models of the table HR, in row order.
QStringList hrModels(const CatalogueDb& db);
// The fan types (FANtype) of a model's HR rows, upper-cased.
QSet<QString> hrFanTypes(const CatalogueDb& db, const QString& model);

// What a choice names: price rows of a drawing number (among them the row marked `marker`,
// when given), or a picture.
struct WalkNeed {
    QString model;
    int number = -1;
    QString marker;
    QString picture;
    bool unit = false; // the drawing number of a unit combination (its plan)
};
using WalkSink = std::function<void(const WalkNeed&)>;

// One model's walk; a sink is handed every need as well.
class ModelWalk {
public:
    ModelWalk(const PriceRows& rows, const PictureFolder& pictures, QString model, const WalkSink* sink = nullptr)
        : m_rows(rows), m_pictures(pictures), m_model(std::move(model)), m_sink(sink) {}
    // The choice `what` reads the price rows of drawing number n (n < 0: none).
    void price(int n, const QString& what);
    // ... and among them the row the price rules mark with `marker` (a heater's row).
    void marked(int n, const QString& marker, const QString& what);
    // The unit of the choice prints the plan of its first article (Drawings/<CODEID>).
    void plan(int n, const QString& what);
    // The choice shows the picture `name` (a name without extension: ".wmf", as the loader
    // resolves it).
    void picture(const QString& name, const QString& what);
    // Lists what the model lacks.
    void report(const QString& program, Report& r) const;

private:
    const PriceRows& m_rows;
    const PictureFolder& m_pictures;
    QString m_model;
    const WalkSink* m_sink;
    QStringList m_prices, m_marks, m_pics;
    QSet<QString> m_seen;
};

// The walks of the programs' own rules, one per configuration form (a program without one
// of these forms: nothing).
void walkZdv(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink = nullptr);
void walkDvVard(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink = nullptr);
void walkKmVard(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink = nullptr);
void walkLumera(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink = nullptr);
// All of them.
void walkForms(const Catalogue& c, const CheckedProgram& p, Report& r, const WalkSink* sink = nullptr);

} // namespace kv::check
