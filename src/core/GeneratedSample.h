// Samples for a class: one "dann.txt" per student, in the course's format
// (the two head numbers, then the 100 values, ten to a line), drawn from a
// bell-shaped distribution whose centre and spread differ from student to
// student. Everything is integer arithmetic on SampleRandom, so a seed gives
// byte-identical files on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Unit2.h"

namespace Unit2 {

// The head numbers the course writes: the sample size and the interval width.
inline constexpr std::int32_t GeneratedHeadValue1 = SampleSize;
inline constexpr std::int32_t GeneratedHeadValue2 = IntervalWidth;

// Every value lies in [GeneratedLowest, GeneratedHighest], the charts' fixed
// x range; its width is the six intervals' 240, so all 100 values fall in
// the intervals whatever the smallest one is (the counts add up to 100).
inline constexpr std::int32_t GeneratedLowest = 280;
inline constexpr std::int32_t GeneratedHighest = GeneratedLowest + IntervalCount * IntervalWidth;

// The smallest value is at most GeneratedLowest + 20, so that the
// polygon's last point, at the smallest value + 220 (the sixth interval's
// midpoint), still lies on the charts' axis: a sample drawn with a larger
// smallest value is moved down, whole, to a smallest value drawn in
// [GeneratedLowest, HighestSmallest]. So nothing of it is off a chart.
inline constexpr std::int32_t HighestSmallest =
    GeneratedHighest - (IntervalCount - 1) * IntervalWidth - IntervalWidth / 2;

// Each student's centre and spread (the standard deviation, in tenths).
inline constexpr std::int32_t LowestCentre = 360;
inline constexpr std::int32_t HighestCentre = 440;
inline constexpr std::int32_t LowestSpreadTenths = 200;
inline constexpr std::int32_t HighestSpreadTenths = 450;

using GeneratedValues = std::array<std::int32_t, SampleSize>;

// The sample of student `student` (from 1) of the class seeded `seed`;
// `attempt` (from 0) draws another one for the same student, for a caller
// that wants every sample of a class distinct.
GeneratedValues GenerateSample(std::uint64_t seed, std::uint64_t student, std::uint64_t attempt = 0);

// The "dann.txt" of a sample: "100 40", then ten lines of ten values, the
// numbers of a line separated by one blank, every line ended by a line feed.
std::string GeneratedSampleText(const GeneratedValues& values);

}  // namespace Unit2
