// lecture.h: the outcome of one read, which every answer and every data file's record gives.
#pragma once

// Outcome of one read: a value, an answer that is not a number, or the end of the input.
// An outcome dropped by mistake would be an end of input that nobody acts on.
// (clang-format 14 would drop the blank after the enum's name.)
// clang-format off
enum [[nodiscard]] Lecture { LECTURE_VALEUR, LECTURE_REFUS, LECTURE_FIN };
// clang-format on
