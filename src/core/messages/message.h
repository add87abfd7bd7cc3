#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/language.h"

namespace plandrix {

// Every message an error can give, with the names of its arguments in the
// order a Message holds them. The sentences are in messages/arabic.cpp,
// english.cpp and french.cpp, one row each, where a template writes an
// argument as {name}, and {x} is the unknown as the notation writes it (س in
// an Arabic sentence of the Mashriq, x otherwise). A typed text comes already
// quoted (QuotedText); the quote marks are the language's.
#define PLANDRIX_MESSAGES(X)                                                     \
  /* Reading a box. */                                                           \
  X(EmptyBox, "")                                                                \
  X(NotANumber, "text")                                                          \
  X(NumberTooLarge, "")                                                          \
  X(NumberTooSmall, "")                                                          \
  X(NotADecimal, "text")                                                         \
  X(TooManyDigits, "")                                                           \
  /* A comma where the notation's decimal mark is the point. */                  \
  X(CommaRefused, "")                                                            \
  /* A quantity by its name in the formula: "x", "−c / b". */                  \
  X(TooLarge, "what")                                                            \
  X(TooCloseToZero, "what")                                                      \
  X(BeyondABox, "what")                                                          \
  /* Fraction to decimal. */                                                     \
  X(NotAFraction, "text")                                                        \
  X(ValueTooLarge, "")                                                           \
  X(ZeroDenominator, "")                                                         \
  /* The logarithmic equation: a base's name and value, an argument's. */        \
  X(BadLogBase, "base value")                                                    \
  X(OtherSecondBase, "n m")                                                      \
  X(ZNotPositive, "z")                                                           \
  X(NoXInArguments, "")                                                          \
  X(ConstantArgumentNotPositive, "name value")                                   \
  X(PowerTooLarge, "")                                                           \
  X(PowerTooSmall, "")                                                           \
  X(NegativeDiscriminant, "d")                                                   \
  /* The exponential equation: a side's base, its exponent's coefficient and  */ \
  /* constant by their names, a candidate root's digits. */                      \
  X(BothFactorsZero, "")                                                         \
  X(LeftFactorZero, "")                                                          \
  X(RightFactorZero, "")                                                         \
  X(ZeroBaseNegativeExponent, "base exponent")                                   \
  X(RightSlopePowerZero, "")                                                     \
  X(LeftSlopePowerZero, "")                                                      \
  X(LeftConstantPowerZero, "")                                                   \
  X(RightConstantPowerZero, "")                                                  \
  X(ConstantExponentNotWhole, "base coefficient constant value")                 \
  X(SameSizeSameSign, "")                                                        \
  X(SameSizeOppositeSigns, "")                                                   \
  X(SameSizeManyRoots, "roots")                                                  \
  X(XTermsCancelEveryX, "")                                                      \
  X(XTermsCancelNoX, "")                                                         \
  X(SizesCancelNoX, "")                                                          \
  X(OppositeFactors, "value")                                                    \
  X(OppositeFactorsNoValue, "")                                                  \
  X(ExponentNotWholeAtRoot, "base root coefficient constant")                    \
  X(OppositeSignsAtRoot, "root")

#define PLANDRIX_MESSAGE_ENUMERATOR(id, arguments) id,
#define PLANDRIX_MESSAGE_NAME(id, arguments) std::string_view(#id),
#define PLANDRIX_MESSAGE_ARGUMENTS(id, arguments) std::string_view(arguments),

enum class MessageId : unsigned char { PLANDRIX_MESSAGES(PLANDRIX_MESSAGE_ENUMERATOR) };

inline constexpr std::array kMessageNames = {PLANDRIX_MESSAGES(PLANDRIX_MESSAGE_NAME)};
// Each message's argument names, blank-separated.
inline constexpr std::array kMessageArguments = {PLANDRIX_MESSAGES(PLANDRIX_MESSAGE_ARGUMENTS)};

#undef PLANDRIX_MESSAGE_ENUMERATOR
#undef PLANDRIX_MESSAGE_NAME
#undef PLANDRIX_MESSAGE_ARGUMENTS

inline constexpr std::size_t kMessageCount = std::size(kMessageNames);

// "NotANumber": the id as the list names it.
constexpr std::string_view MessageName(MessageId id) {
  return kMessageNames[static_cast<std::size_t>(id)];
}

// The names of the id's arguments, in the order a Message holds them.
std::vector<std::string_view> ArgumentNames(MessageId id);

// One message with its arguments' texts.
struct Message {
  Message(MessageId message_id, std::vector<std::string> texts = {})  // NOLINT: {id, {texts}}
      : id(message_id), arguments(std::move(texts)) {}

  MessageId id;
  std::vector<std::string> arguments;
};

// The message's sentence in the language, its arguments put in, its
// formulas in the notation (the language's own when not given).
std::string MessageText(const Message& message, Language language, Notation notation);
std::string MessageText(const Message& message, Language language);

}  // namespace plandrix
