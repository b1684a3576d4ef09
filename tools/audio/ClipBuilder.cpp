/*
 * Renders score files to Ogg clips on several threads, skipping those already newer than their
 * inputs. A run first collects and sorts the jobs on the calling thread, then filters out the
 * fresh ones, and only then starts workers. The workers share the job list, an atomic index into
 * it, a failure counter and a log lock. A failed clip is counted and reported while the others go
 * on, but an error during collection ends the run before any thread starts.
 */
#include "tools/audio/ClipBuilder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tools/audio/EffectRenderer.h"
#include "tools/audio/MusicRenderer.h"
#include "tools/audio/MusicScoreParser.h"
#include "tools/audio/OggWriter.h"
#include "tools/audio/ScoreReader.h"

namespace fs = std::filesystem;

namespace synth {

ClipBuilder::ClipBuilder(fs::path scoreDir, fs::path outDir, fs::path program)
    : scoreDir_(std::move(scoreDir)), outDir_(std::move(outDir)), programTime_(fs::last_write_time(program)) {}

std::vector<ClipBuilder::Job> ClipBuilder::collect() const {
  if (!fs::is_directory(scoreDir_)) throw std::runtime_error("no score folder " + scoreDir_.string());
  std::vector<Job> jobs;
  for (const auto& entry : fs::recursive_directory_iterator(scoreDir_)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".score") continue;
    auto lines = ScoreReader::load(entry.path());
    if (lines.empty() || (lines[0].word != "music" && lines[0].word != "effect")) {
      throw std::runtime_error(entry.path().string() + ": first word must be music or effect");
    }
    Job job;
    job.score = entry.path();
    job.music = lines[0].word == "music";
    // The subfolder is not carried over, so scores of the same kind need distinct file names
    // wherever they lie.
    job.output = outDir_ / "Audio" / (job.music ? "BGM" : "SE") / (entry.path().stem().string() + ".ogg");
    jobs.push_back(job);
  }
  // Directory iteration has no fixed order; comparing paths as well makes the job order
  // repeatable.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    // Long music first so the threads finish together.
    return a.music != b.music ? a.music : a.score < b.score;
  });
  return jobs;
}

bool ClipBuilder::upToDate(const Job& job) const {
  std::error_code ec;
  auto out = fs::last_write_time(job.output, ec);
  // A clip that doesn't exist yet reports an error here and so counts as stale.
  if (ec) return false;
  // Equal times count as stale too, which at worst costs one extra render.
  return out > fs::last_write_time(job.score) && out > programTime_;
}

void ClipBuilder::build(const Job& job) {
  auto lines = ScoreReader::load(job.score);
  // Seeding from the file name gives a clip the same seed whichever thread renders it; renaming
  // the score changes the seed.
  const std::uint64_t seed = Random::seedFrom(job.score.stem().string());
  fs::create_directories(job.output.parent_path());
  if (job.music) {
    MusicScore score = MusicScoreParser(seed).parse(lines);
    OggWriter::write(job.output, MusicRenderer::render(score, seed), 2, kQuality);
  } else {
    EffectScore score = EffectScore::parse(lines);
    OggWriter::write(job.output, EffectRenderer::render(score, seed), score.channels, kQuality);
  }
}

int ClipBuilder::run(unsigned threads) {
  std::vector<Job> jobs;
  for (Job& j : collect())
    if (!upToDate(j)) jobs.push_back(j);
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logLock;
  auto worker = [&] {
    // The atomic increment gives each index to one worker, so the list itself needs no lock.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      auto started = std::chrono::steady_clock::now();
      std::string message;
      // An exception leaving a thread function would terminate the whole program, so it becomes a
      // message here.
      try {
        build(jobs[i]);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        message = "rendered " + jobs[i].output.string() + " (" + std::to_string(static_cast<int>(ms)) + " ms)";
      } catch (const std::exception& e) {
        ++failures;
        message = "error: " + jobs[i].score.string() + ": " + e.what();
      }
      std::lock_guard<std::mutex> lock(logLock);
      (message.rfind("error", 0) == 0 ? std::cerr : std::cout) << message << '\n';
    }
  };
  std::vector<std::thread> pool;
  // A thread count of 0 still starts one worker.
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  // The workers hold references to this function's locals, so all must finish before it returns.
  for (auto& t : pool) t.join();
  if (jobs.empty()) std::cout << "all audio clips up to date\n";
  return failures;
}

}  // namespace synth
