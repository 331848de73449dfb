// Every result of the exercise as plain Russian sentences, one a line,
// made from the windows' own texts: what the range box, the three tables
// and the moments window show. A result that no command has made yet is a
// sentence naming the button that makes it.
#pragma once

#include <QStringList>

class TForm1;
class TForm4;

QStringList ResultSentences(const TForm1& form1, const TForm4& form4);
