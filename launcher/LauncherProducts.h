#pragma once
// The launcher's fixed product table: tiles, profile criteria and program files.

#include <QString>
#include <array>
#include <vector>

namespace kv::launcher {

// The eight profile criteria, in the order of the form's combos.
enum Criterion { Application, Mounting, AirFlows, FanType, HeatRecovery, PostHeating, SupplyDirection, Eurovent, CriterionCount };

inline constexpr int Any = 0; // the product accepts every item of that criterion

struct Product {
    const char* key;          // product key: Enable value suffix, country-table column
    const char* caption;      // tile caption
    const char* programPath;  // program file relative to the suite folder
    bool web;                 // a right click opens the web design tool
    std::array<int, CriterionCount> accepts; // item accepted besides "-", or Any
};

// The 17 products in tile order.
const std::vector<Product>& products();

// Whether a product passes the criteria: `items` holds each combo's item index
// (0 = "-", no restriction; -1 = a typed text matching no item, accepts nothing).
bool passesCriteria(const Product& p, const std::array<int, CriterionCount>& items);

// Parent of a folder that ends with a separator, with its separator; the root
// folder returns itself.
QString KVGFolder(const QString& folder);

// Converts a machine setting text to a Boolean: "True"/"False" in any letter case, or a
// number (true when not zero). `ok` is false when the text is neither.
bool settingToBool(const QString& text, bool* ok);

} // namespace kv::launcher
