// Where the tables panel's grids hold their texts: row 0 the interval
// headings, row 1 the row label and the values; column 0 the fixed column,
// column c interval c. The tables command writes them there and the export
// reads them back from there.
#pragma once

namespace TablesGrid {

inline constexpr int HeadingRow = 0;
inline constexpr int ValueRow = 1;
inline constexpr int LabelColumn = 0;

// The row labels of the three grids, which the results text names too.
inline constexpr const char* CountsLabel = "nj";
inline constexpr const char* RelFreqsLabel = "p*j";
inline constexpr const char* DensitiesLabel = "f*(xi)";

}  // namespace TablesGrid
