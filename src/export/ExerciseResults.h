// The exercise run once on a set of the program's windows, and what they
// show then: the texts every result file writes.
#pragma once

struct ResultTexts;
class TForm1;
class TForm4;

// Runs the chart, tables, charts window and moments commands on the
// windows, in that order, on Form1's folder, and reads their texts back,
// with what the report adds (from the sample state the commands left) and
// what each command said on the notice line, each text once. Throws
// EInOutError when a file step fails.
ResultTexts RunExercise(TForm1& form1, TForm4& form4);
