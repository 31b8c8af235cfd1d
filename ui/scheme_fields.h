#pragma once
// What a settings scheme keeps of the main window: each page declares the fields it
// stores beside its own template, and the scheme store reads and writes every field
// through these records, so a field is named once.
#include <vector>

enum class SchemeFieldKind {
  Check,       // a check box: "0" ticked, "1" not; it loads ticked only from "0"
  CheckSaved,  // a check box that is saved but left as it is when a scheme loads
  Text,        // a field's text; an empty value loads as the fallback
  ShoutMode,   // a pair of radio buttons: "0" for the first, "1" for the second
};

struct SchemeField {
  int order;            // position among the keys a new scheme is written with
  const char* control;  // on the main window
  const char* key;      // in the scheme's own section
  SchemeFieldKind kind;
  const char* fallback = "";
  const char* control2 = nullptr;  // ShoutMode: the second radio button
  const char* ownKey = nullptr;    // also kept under this key, read first when present
};

enum class SchemeRows {
  Cells,    // every cell as the list view holds it
  KeyRows,  // auto-fire rows: key name, key code, and the row's tick as "1" or "0"
};

// A list view stored as a section of its own, one row per key "1", "2", ...
struct SchemeList {
  int order;
  const char* control;
  const char* suffix;  // the section is the scheme's name followed by this
  int cells;
  SchemeRows rows;
};

// Every page's fields and lists, in the order a new scheme is written.
std::vector<SchemeField> AllSchemeFields();
std::vector<SchemeList> AllSchemeLists();
