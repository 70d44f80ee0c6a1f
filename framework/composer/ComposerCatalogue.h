#pragma once
// The module catalogue of the program database: the module rows of every model (dessins)
// and the articles (Prix), read once and looked up in memory. Every lookup says whether it
// found its row.

#include <QString>
#include <map>
#include <vector>

namespace kv {

class TDM1;

struct DessinRow {
    QString model; // the program column: the model text
    int type = 0, tri = 0;
    QString conseil, dessin;
    int hauteur = 0, largeur = 0, balargeur = 0;
    QString cid1, cid2, cid3;
    int h30 = 0, l30 = 0, p30 = 0, h50 = 0, l50 = 0, p50 = 0;
};

struct PrixArticle {
    QString codeid, sing, libelle, prix, coefprixpe, detail, poids, coefpdspe, delaimin, monte;
};

struct ComposerCatalogue {
    std::vector<DessinRow> rows; // in DESSIN order (then database order)
    std::map<QString, PrixArticle> prix; // by upper-cased CODEID

    // The row of a module in a model, or null.
    const DessinRow* find(const QString& model, const QString& dessin) const;
    // The rows of one group of a model in TRI order.
    std::vector<const DessinRow*> group(const QString& model, int type) const;
    const PrixArticle* article(const QString& code) const;
};

// Reads dessins and Prix of the program's database (`column`: the model column of dessins).
ComposerCatalogue ReadComposerCatalogue(TDM1& dm, const QString& database, const QString& column);

} // namespace kv
