/*
 * Turns a property list into a particle effect: it walks the keys of the dictionary and hands the
 * element after each to the `read` overload that fits the member's type. The overloads for numbers
 * rest on one another, down to a list of floats, and a false from the reader of any key rejects
 * the whole file. Effects that were read are kept by file name, while a file that failed is
 * reported and tried afresh at the next request.
 */
#include "platform/plist/plist_library.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

using engine::ParticleEffect;

/// No count, rate, time or distance that stands alone is larger, unless it is damaged.
constexpr float largestAmount = 2000;

// Each `read` returns whether the element was a sound value of its kind.

bool read(pugi::xml_node element, std::vector<float>& numbers) {
  std::istringstream text(element.child_value());
  text.imbue(std::locale::classic());
  numbers.assign(std::istream_iterator<float>(text), {});
  // Reading stops at the first thing that is not a number, and the end of the text has then not
  // been reached: "1, 2" is refused at its comma.
  return text.eof() && !numbers.empty();
}

/// One number stands for both.
bool readPair(pugi::xml_node element, float& first, float& second) {
  std::vector<float> numbers;
  if (!read(element, numbers) || numbers.size() > 2) return false;
  // With a single number, front and back are the same element: "5" gives 5 and 5, "2 7" gives 2
  // and 7.
  first = numbers.front();
  second = numbers.back();
  return true;
}

bool read(pugi::xml_node element, ParticleEffect::Range& range) { return readPair(element, range.from, range.to); }

bool read(pugi::xml_node element, engine::Vec2& vector) { return readPair(element, vector.x, vector.y); }

bool read(pugi::xml_node element, float& amount) {
  // The pair reader would accept two numbers, so the second is compared with the first: "3" passes
  // and "3 4" fails.
  float same = 0;
  return readPair(element, amount, same) && amount == same && amount >= 0 && amount <= largestAmount;
}

bool read(pugi::xml_node element, int& count) {
  float amount = 0;
  if (!read(element, amount)) return false;
  // Drops the fraction, so "2.9" counts as 2. The bounds on a lone amount keep the cast within the
  // range of an int.
  count = static_cast<int>(amount);
  return true;
}

bool read(pugi::xml_node element, engine::Seconds& time) {
  float amount = 0;
  if (!read(element, amount)) return false;
  time = engine::Seconds(amount);
  return true;
}

bool read(pugi::xml_node element, bool& flag) {
  const std::string_view name = element.name();
  // The value is the element's own name, not its text. A name that is neither of the two leaves
  // the flag false and fails.
  flag = name == "true";
  return flag || name == "false";
}

bool read(pugi::xml_node element, std::string& text) {
  text = element.child_value();
  return !text.empty();
}

bool read(pugi::xml_node element, std::vector<engine::Colour>& colours) {
  colours.clear();
  std::istringstream text(element.child_value());
  for (std::string word; text >> word;) {
    unsigned value = 0;
    const char* end = word.data() + word.size();
    // The conversion must use up all six digits, so "#12G456", which stops at the G, is refused.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(&word[1], end, value, 16).ptr != end) return false;
    // The cast keeps the lowest eight bits of what is shifted down: "#FF8000" gives 255, 128 and
    // 0.
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    colours.push_back({byte(16), byte(8), byte(0)});
  }
  return !colours.empty();
}

bool read(pugi::xml_node element, std::optional<engine::Colour>& colour) {
  std::vector<engine::Colour> colours;
  if (read(element, colours) && colours.size() == 1) colour = colours.front();
  return colour.has_value();
}

// Declared ahead because effects nest: the reader of a list needs this one, which comes back to
// the list through "companions".
bool read(pugi::xml_node dict, ParticleEffect& effect);

bool read(pugi::xml_node array, std::vector<ParticleEffect>& effects) {
  // The first effect that fails ends the reading; an empty array is sound.
  return std::all_of(array.begin(), array.end(), [&](auto dict) { return read(dict, effects.emplace_back()); });
}

// Gives the readers of all members one signature, so that a single table can hold them; the
// member's type picks the overload.
template <auto member>
bool into(pugi::xml_node element, ParticleEffect& effect) {
  return read(element, effect.*member);
}

bool read(pugi::xml_node dict, ParticleEffect& effect) {
  static const std::map<std::string_view, bool (*)(pugi::xml_node, ParticleEffect&)> readers{
      {"texture", into<&ParticleEffect::texture>},
      {"additive", into<&ParticleEffect::additive>},
      {"delay", into<&ParticleEffect::delay>},
      {"burst", into<&ParticleEffect::burst>},
      {"rate", into<&ParticleEffect::rate>},
      {"duration", into<&ParticleEffect::duration>},
      {"life", into<&ParticleEffect::life>},
      {"offset", into<&ParticleEffect::offset>},
      {"area", into<&ParticleEffect::area>},
      {"radius", into<&ParticleEffect::radius>},
      {"trails", into<&ParticleEffect::trails>},
      {"direction", into<&ParticleEffect::direction>},
      {"speed", into<&ParticleEffect::speed>},
      {"gravity", into<&ParticleEffect::gravity>},
      {"drag", into<&ParticleEffect::drag>},
      {"sway", into<&ParticleEffect::sway>},
      {"rotation", into<&ParticleEffect::rotation>},
      {"spin", into<&ParticleEffect::spin>},
      {"aligned", into<&ParticleEffect::aligned>},
      {"size", into<&ParticleEffect::size>},
      {"growth", into<&ParticleEffect::growth>},
      {"opacity", into<&ParticleEffect::opacity>},
      {"colours", into<&ParticleEffect::colours>},
      {"endColour", into<&ParticleEffect::endColour>},
      {"companions", into<&ParticleEffect::companions>},
  };
  for (const pugi::xml_node key : dict.children("key")) {
    const auto reader = readers.find(key.child_value());
    // A key that is not in the table fails the file, so a misspelt one is reported instead of
    // passed over.
    if (reader == readers.end() || !reader->second(key.next_sibling(), effect)) return false;
  }
  // The texture is the one key that must be there; a member whose key is left out stays as the
  // effect was made.
  return !effect.texture.empty();
}

}  // namespace

PlistLibrary::PlistLibrary(std::filesystem::path assets, MissingAsset onMissing)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

std::shared_ptr<const ParticleEffect> PlistLibrary::load(const std::string& file) {
  // A new file gets a null entry here, which the reference below fills in only on success.
  std::shared_ptr<const ParticleEffect>& known = effects_[file];
  if (known) return known;
  pugi::xml_document document;
  ParticleEffect effect;
  // Pugixml answers a missing child with a null node, so a document without these elements yields
  // no keys and fails for want of a texture.
  if (document.load_file((assets_ / file).c_str()) && read(document.child("plist").child("dict"), effect)) {
    known = std::make_shared<const ParticleEffect>(std::move(effect));
  } else {
    onMissing_(file);
  }
  return known;
}

}  // namespace platform
