// "tables.csv": the tables panel's three grids as one table (RFC 4180,
// UTF-8): the headings after an empty corner, then the rows "nj", "p*j"
// and "f*(xi)".
#pragma once

#include <QByteArray>

struct ResultTexts;

QByteArray TablesCsv(const ResultTexts& texts);
