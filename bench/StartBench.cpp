// The start of ormik as a whole process: the program started, the module loaded, its version printed, the
// program ended.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
void BM_OrmikStart(benchmark::State& state) {
  char programm[] = ORMIK_PROGRAMM;
  char version[] = "--version";
  char* argv[] = {programm, version, nullptr};
  posix_spawn_file_actions_t still;
  posix_spawn_file_actions_init(&still);
  posix_spawn_file_actions_addopen(&still, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, programm, &still, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("ormik --version did not run");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&still);
}
BENCHMARK(BM_OrmikStart)->Unit(benchmark::kMillisecond);
}  // namespace
