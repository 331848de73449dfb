# The exercise as a user might script it instead, for the bench's reference
# rows (bench/reference/exercise.py does the same in Python): read "dann.txt"
# from the current folder, write the sorted values to "dann.rez", compute the
# range, the six intervals of width 40 with their counts, relative
# frequencies and densities, the mean, the variance and the standard
# deviation, and draw the three charts as PNG files at the program's pixel
# sizes into the folder given as the only argument.
#
#   Rscript --vanilla exercise.R FOLDER
args <- commandArgs(trailingOnly = TRUE)
if (length(args) != 1) stop("usage: exercise.R FOLDER")
folder <- args[1]
sampleSize <- 100
intervals <- 6
width <- 40
scale <- 2

numbers <- scan("dann.txt", what = integer(), quiet = TRUE)
values <- sort(numbers[3:(2 + sampleSize)])
writeLines(paste(values, collapse = " "), "dann.rez")
smallest <- values[1]
bounds <- smallest + width * (0:intervals)
counts <- as.vector(table(cut(values, bounds, include.lowest = TRUE)))
frequencies <- counts / sampleSize
densities <- counts / width
results <- list(range = values[sampleSize] - smallest, counts, frequencies, densities,
                mean = mean(values), variance = var(values), sd = sd(values))

dir.create(folder, showWarnings = FALSE, recursive = TRUE)
chart <- function(name, w, h, draw) {
  png(file.path(folder, paste0(name, ".png")), width = w * scale, height = h * scale, res = 96 * scale)
  draw()
  invisible(dev.off())
}
chart("distribution", 649, 497, function() {
  plot(ecdf(values), main = "Эмпирическая функция распределения", verticals = TRUE, do.points = FALSE)
})
chart("polygon", 353, 449, function() {
  plot(bounds[-1] - width / 2, frequencies, type = "o", pch = 15, main = "Полигон частот")
})
chart("histogram", 377, 449, function() {
  barplot(densities, width = width, space = 0, names.arg = bounds[-(intervals + 1)], main = "Гистограмма")
})
