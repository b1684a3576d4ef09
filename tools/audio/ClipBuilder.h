#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Finds every *.score under a folder and renders the ones whose clip is
// missing or older than the score or the synthesiser itself.
class ClipBuilder {
 public:
  static constexpr float kQuality = 0.4f;

  ClipBuilder(std::filesystem::path scoreDir, std::filesystem::path outDir, std::filesystem::path program);
  // Returns the number of clips that failed.
  int run(unsigned threads);

 private:
  struct Job {
    std::filesystem::path score;
    std::filesystem::path output;
    bool music = false;
  };
  std::vector<Job> collect() const;
  bool upToDate(const Job& job) const;
  static void build(const Job& job);

  std::filesystem::path scoreDir_;
  std::filesystem::path outDir_;
  std::filesystem::file_time_type programTime_;
};

}  // namespace synth
