// Descriptions kept as places in one buffer until it stops growing.
#include "statements/description_buffer.h"

#include <memory>

namespace lw {

void DescriptionBuffer::Add(std::string_view description) {
  at_.emplace_back(bytes_.size(), description.size());
  bytes_ += description;
}

void DescriptionBuffer::GiveTo(Statement& statement) {
  statement.descriptions = std::make_shared<const std::string>(std::move(bytes_));
  const std::string_view kept = *statement.descriptions;
  for (std::size_t i = 0; i < statement.rows.size() && i < at_.size(); ++i) {
    statement.rows[i].description = kept.substr(at_[i].first, at_[i].second);
  }
  bytes_.clear();
  at_.clear();
}

}  // namespace lw
