// A folder of results that changes as a whole: after PlaceResultSet the
// folder holds the complete old set of result files or the complete new
// one, whatever fails and whenever the process is stopped; two placements
// into one folder never interleave.
//
// How, in two ways, chosen per run:
// - The folder holds nothing but results (a folder of its own for them, the
//   usual case), is the user's own and no mount point: the new set is
//   written and flushed into a fresh hidden sibling ".DIR.descstat-XXXXXX",
//   which then changes places with the folder in one step of the file
//   system (rename with exchange). Anyone looking sees one set or the other
//   at every moment. The folder keeps its permission bits, owner and group.
// - The folder holds other files too (or the exchange is not possible): the
//   new set is written and flushed into ".descstat-new.XXXXXX" inside it,
//   which is renamed to ".descstat-commit" once complete: from that step
//   on the new set is decided. Its files then move into place one by one;
//   a process stopped while they move leaves the rest in ".descstat-commit",
//   and the next placement into the folder finishes the move before
//   anything else. Only this last, brief step can show a mix, and only
//   until the next run.
// Both ways the placement holds a lock on the folder (flock), so a second
// placement waits for the first. The other files in the folder are never
// touched; the hidden names above, and ".NAME.XXXXXX" files of the set's
// names, are the placement's own and are removed by the next placement.
// Result names of the set that the new set does not hold (a chart format
// not chosen this time) are removed with the old set, so that every result
// in the folder comes from one run.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/ReplaceFiles.h"

namespace Unit2 {

struct ResultSetNames {
  // Every name a set of this kind may hold; the new set's names are among them.
  std::span<const std::string> All;
};

// Called before every step that changes the disk (a test stops the process
// there); empty in the program.
using BeforeEachStep = std::function<void()>;

// Creates `folder` and the folders above it when missing, then places
// `files` as the folder's complete set. Every name is checked before
// anything is replaced. Throws FileStepError naming the path that failed,
// with the system's reason; the old set is then whole.
void PlaceResultSet(const std::string& folder, std::span<const NewFile> files, ResultSetNames names,
                    const BeforeEachStep& beforeEachStep = {});

// Finishes or undoes what a stopped placement left in `folder` (which must
// exist), under the same lock; PlaceResultSet does this first.
void RecoverResultSet(const std::string& folder, ResultSetNames names, const BeforeEachStep& beforeEachStep = {});

}  // namespace Unit2
