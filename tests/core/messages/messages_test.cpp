#include <gtest/gtest.h>

#include <string>

#include "messages/message.h"
#include "messages/table.h"

namespace plandrix {
namespace {

constexpr Language kLanguages[] = {Language::Arabic, Language::English, Language::French};

// Every message, raised with each argument a text of its own, reads in every
// language with each of its arguments in it and no placeholder left over.
TEST(Messages, EveryLanguageHasEveryMessageWithItsArguments) {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    const auto id = static_cast<MessageId>(i);
    const std::vector<std::string_view> names = ArgumentNames(id);
    Message message(id);
    for (const std::string_view name : names) {
      message.arguments.push_back(std::string("<").append(name).append(">"));
    }
    for (const Language language : kLanguages) {
      const std::string text = MessageText(message, language);
      const std::string where =
          std::string(MessageName(id)) + " in " + std::string(LanguageCode(language)) + ": " + text;
      EXPECT_FALSE(text.empty()) << where;
      EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << where;
      for (const std::string& argument : message.arguments) {
        EXPECT_NE(text.find(argument), std::string::npos) << argument << " left out of " << where;
      }
    }
  }
}

// French sets a no-break space before its colons and semicolons and inside
// its quotation marks, and quotes with « »; an ordinary space there would let
// a line break leave the mark alone at a line's start.
TEST(Messages, FrenchKeepsItsMarksWithTheirWords) {
  std::vector<std::string> texts;
  for (const MessageRow& row : kFrenchMessages.rows) texts.emplace_back(row.text);
  const ErrorWords& words = kFrenchMessages.words;
  texts.emplace_back(words.error);
  texts.emplace_back(words.colon);
  for (const std::string& text : texts) {
    // The apostrophe is the typographic one, as in the steps: "n’est".
    for (const char* wrong : {" :", " ;", "« ", " »", "\"", "'"}) {
      EXPECT_EQ(text.find(wrong), std::string::npos) << "'" << wrong << "' in " << text;
    }
    for (const char* mark : {":", ";"}) {
      for (std::size_t at = text.find(mark); at != std::string::npos;
           at = text.find(mark, at + 1)) {
        // A colon inside a formula (none today) would need no space.
        EXPECT_TRUE(at >= 2 && text.compare(at - 2, 2, "\u00a0") == 0) << mark << " in " << text;
      }
    }
  }
}

// An argument's text goes in as it is: braces in a typed text are not read as
// the template's.
TEST(Messages, ArgumentsAreNotReadAsTemplates) {
  EXPECT_EQ(MessageText({MessageId::NotANumber, {"{text}"}}, Language::English),
            "\"{text}\" is not a number");
  EXPECT_EQ(MessageText({MessageId::BadLogBase, {"m", "{value}"}}, Language::English),
            "the base m is {value}, but a logarithm's base must be greater than 0 and not 1");
}

// The unknown is س in an Arabic sentence of the Mashriq's notation, x in
// any other; the Arabic words around it keep their letters.
TEST(Messages, TheUnknownFollowsTheNotation) {
  const Message message(MessageId::OppositeSignsAtRoot, {"2"});
  const std::string mashriq = MessageText(message, Language::Arabic, Notation::Mashriq);
  const std::string maghreb = MessageText(message, Language::Arabic, Notation::Maghreb);
  EXPECT_EQ(
      mashriq,
      "عند س = 2، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة");
  EXPECT_EQ(
      maghreb,
      "عند x = 2، وهي القيمة الوحيدة الممكنة، يختلف الطرفان في الإشارة: لا حل حقيقي للمعادلة");
  EXPECT_EQ(MessageText(message, Language::Arabic), mashriq);
  EXPECT_EQ(MessageText({MessageId::ConstantExponentNotWhole, {"p", "q", "r", "0.5"}},
                        Language::Arabic, Notation::International),
            "p سالبة والأس q·x + r يساوي 0.5 لكل x، وليس عددًا صحيحًا، فالقوة غير معرّفة لكل x");
  EXPECT_EQ(MessageText(message, Language::English, Notation::Mashriq),
            "at x = 2, the only candidate, the two sides have opposite signs: the equation has no "
            "real root");
}

}  // namespace
}  // namespace plandrix
