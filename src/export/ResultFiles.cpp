/*
 * Hands an export's files to Unit2::PlaceResultSet together with every name an export may write,
 * and turns its file step errors into ResultFileError.
 */
#include "export/ResultFiles.h"

#include <QFile>

#include "core/ResultSet.h"
#include "kit/chart/ChartImage.h"

const std::vector<std::string>& ExportResultNames() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all{SummaryResultName, TablesResultName};
    for (const char* chart : ChartResultNames) {
      for (const ChartImageFormat format : AllChartImageFormats) {
        all.push_back(std::string(chart) + "." + ChartImageSuffix(format).toStdString());
      }
    }
    all.push_back(ReportResultName);
    return all;
  }();
  return names;
}

void PlaceResultFiles(const std::string& folder, const std::vector<ResultFile>& files) {
  std::vector<Unit2::NewFile> set;
  for (const ResultFile& file : files) {
    // The size goes along because a PDF or an image may hold zero bytes, which would end a plain C
    // string early.
    set.push_back({QFile::encodeName(file.Name).toStdString(),
                   {file.Bytes.constData(), static_cast<std::size_t>(file.Bytes.size())}});
  }
  try {
    Unit2::PlaceResultSet(folder, set, {ExportResultNames()});
  } catch (const Unit2::FileStepError& error) {
    throw ResultFileError(error.what());
  }
}
