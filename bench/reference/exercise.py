#!/usr/bin/env python3
"""The exercise as a user might script it instead, for the bench's reference
rows: read "dann.txt" from the current folder (two head numbers, then 100
values), write the sorted values to "dann.rez", then the range, the six
intervals of width 40 from the smallest value with their counts, relative
frequencies and densities, the mean, the variance (divided by n - 1) and the
standard deviation, and the three charts as PNG files (the distribution
function, the frequency polygon, the histogram) at the program's pixel sizes,
into the folder given as the only argument.

    python3 exercise.py FOLDER
"""
import math
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

SAMPLE_SIZE = 100
INTERVALS = 6
WIDTH = 40
DPI = 96
SCALE = 2  # the program's PNGs hold twice each chart's pixels
SIZES = {"distribution": (649, 497), "polygon": (353, 449), "histogram": (377, 449)}


def figure(name):
    width, height = SIZES[name]
    return plt.figure(figsize=(width / DPI, height / DPI), dpi=DPI * SCALE)


def main(folder):
    with open("dann.txt", encoding="ascii") as sample:
        numbers = [int(word) for word in sample.read().split()]
    values = sorted(numbers[2:2 + SAMPLE_SIZE])
    with open("dann.rez", "w", encoding="ascii") as rez:
        rez.write(" ".join(str(v) for v in values) + "\n")
    smallest = values[0]
    bounds = [smallest + WIDTH * k for k in range(INTERVALS + 1)]
    counts = [0] * INTERVALS
    for v in values:
        # Interval k holds (m + 40k, m + 40(k + 1)], the first also m itself.
        k = max(0, math.ceil((v - smallest) / WIDTH) - 1)
        if k < INTERVALS:
            counts[k] += 1
    frequencies = [n / SAMPLE_SIZE for n in counts]
    densities = [n / WIDTH for n in counts]
    variance = statistics.variance(values)
    results = (values[-1] - smallest, counts, frequencies, densities, statistics.fmean(values), variance,
               math.sqrt(variance))
    assert len(results) == 7

    os.makedirs(folder, exist_ok=True)
    steps = figure("distribution")
    axes = steps.add_subplot()
    axes.step(values, [(i + 1) / SAMPLE_SIZE for i in range(SAMPLE_SIZE)], where="post", label="F*(x)")
    axes.set_title("Эмпирическая функция распределения")
    axes.legend()
    steps.savefig(os.path.join(folder, "distribution.png"))

    middles = [b + WIDTH / 2 for b in bounds[:-1]]
    polygon = figure("polygon")
    polygon.add_subplot().plot(middles, frequencies, marker="s")
    polygon.suptitle("Полигон частот")
    polygon.savefig(os.path.join(folder, "polygon.png"))

    histogram = figure("histogram")
    histogram.add_subplot().bar(bounds[:-1], densities, width=WIDTH, align="edge", edgecolor="black")
    histogram.suptitle("Гистограмма")
    histogram.savefig(os.path.join(folder, "histogram.png"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: exercise.py FOLDER")
    main(sys.argv[1])
