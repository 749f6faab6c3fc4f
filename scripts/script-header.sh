# The header of a runner script (app/scripts/*.txt), sourced by the scripts that play them: the lines at the
# top of the file of the form "# Key: value", ending at the first other line (app/README.md, "Script header").
#
#   header_read FILE     reads FILE's header into
#                          header_options            the options of its trace run ("" for the defaults)
#                          header_snapshot_options   the options of its picture run, --snapshot left out
#                          header_snapshot_trace     the file its picture run's trace is saved as
#                          header_times, header_pictures, header_captions   one entry per picture, in file order
#                        and fails, naming the file and line, on a key it does not know, a key given twice, a
#                        picture line that is not "TIME NAME.png CAPTION", a time given twice, pictures without a
#                        trace file or the other way round, an option the playing script gives itself, or a key
#                        line below the header.
#   header_snapshot_times   the picture times of the last header read, "T1,T2,..." for --snapshot.
#   header_raw_picture I    the runner's file name of the last header's picture I (snapshot_SSS.mmm.png).

# Keys a header may hold, each with what its value must be; "Snapshot" may repeat, the others appear once.
declare -gA script_header_keys=(
  [Options]="runner options"
  [Snapshot-options]="runner options"
  [Snapshot-trace]="file name"
  [Snapshot]="picture"
)
# Options the playing scripts give themselves.
script_header_own_options=" --script --content-root --data-dir --snapshot-dir --hide-log "

script_header_fail() {
  echo "$1:$2: $3" >&2
  return 1
}

# Checks one value by its kind; the message goes to stderr.
script_header_check() {
  local file=$1 number=$2 key=$3 value=$4 word
  case ${script_header_keys[$key]} in
    "runner options")
      local -a words
      read -r -a words <<<"$value"
      for word in "${words[@]}"; do
        [[ $script_header_own_options == *" $word "* ]] &&
          { script_header_fail "$file" "$number" "$key: $word is given by the script that plays it"; return 1; }
        [[ $key == Snapshot-options && $word == --snapshot ]] &&
          { script_header_fail "$file" "$number" "$key: the picture times come from the Snapshot lines"; return 1; }
      done ;;
    "file name")
      [[ $value =~ ^[A-Za-z0-9_.-]+\.txt$ ]] ||
        { script_header_fail "$file" "$number" "$key: \"$value\" is not a file name ending in .txt"; return 1; } ;;
    picture)
      # At most three decimals: the runner names a picture by its time to the millisecond.
      [[ $value =~ ^([0-9]+(\.[0-9]{1,3})?)\ ([A-Za-z0-9_-]+\.png)\ (.+)$ ]] ||
        { script_header_fail "$file" "$number" "Snapshot: \"$value\" is not TIME NAME.png CAPTION"; return 1; } ;;
  esac
  return 0
}

header_read() {
  local file=$1 line key value number=0 time
  local -A seen=() times=()
  header_options="" header_snapshot_options="" header_snapshot_trace=""
  header_times=() header_pictures=() header_captions=()
  local has_snapshot_options=0
  [ -r "$file" ] || { echo "$file: cannot be read" >&2; return 1; }
  local in_header=1
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=${line%$'\r'}
    if [ $in_header -eq 0 ] || ! [[ $line =~ ^#\ ([A-Za-z][A-Za-z-]*):\ (.*)$ ]]; then
      # A key line below the header would be skipped as a comment: the header is the file's first lines.
      in_header=0
      for key in "${!script_header_keys[@]}"; do
        [[ $line == "# $key: "* ]] &&
          { script_header_fail "$file" "$number" "$key below the header; the header is the file's first lines"; return 1; }
      done
      continue
    fi
    key=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
    [ -n "${script_header_keys[$key]:-}" ] ||
      { script_header_fail "$file" "$number" "unknown header key \"$key\" (known: ${!script_header_keys[*]}; a description starting \"Word:\" goes below a bare \"#\" line)"; return 1; }
    if [ "$key" != Snapshot ] && [ -n "${seen[$key]:-}" ]; then
      script_header_fail "$file" "$number" "$key is given twice (line ${seen[$key]} too)"; return 1
    fi
    seen[$key]=$number
    script_header_check "$file" "$number" "$key" "$value" || return 1
    case $key in
      Options) header_options=$value ;;
      Snapshot-options) header_snapshot_options=$value has_snapshot_options=1 ;;
      Snapshot-trace) header_snapshot_trace=$value ;;
      Snapshot)
        [[ $value =~ ^([0-9.]+)\ ([^ ]+)\ (.+)$ ]]
        time=$(LC_ALL=C printf '%.3f' "${BASH_REMATCH[1]}")
        [ -z "${times[$time]:-}" ] ||
          { script_header_fail "$file" "$number" "Snapshot: time ${BASH_REMATCH[1]} is also on line ${times[$time]}"; return 1; }
        times[$time]=$number
        header_times+=("${BASH_REMATCH[1]}") header_pictures+=("${BASH_REMATCH[2]}") header_captions+=("${BASH_REMATCH[3]}") ;;
    esac
  done <"$file"
  if [ ${#header_pictures[@]} -gt 0 ] && [ -z "$header_snapshot_trace" ]; then
    script_header_fail "$file" 1 "Snapshot lines without a Snapshot-trace: the file the picture run's trace is saved as"
    return 1
  fi
  if [ ${#header_pictures[@]} -eq 0 ] && { [ -n "$header_snapshot_trace" ] || [ $has_snapshot_options -eq 1 ]; }; then
    script_header_fail "$file" 1 "Snapshot-trace or Snapshot-options without a Snapshot line"
    return 1
  fi
  # Without options of its own the picture run takes the trace run's, less their picture times.
  if [ $has_snapshot_options -eq 0 ]; then
    local -a words kept=()
    local i
    read -r -a words <<<"$header_options"
    for ((i = 0; i < ${#words[@]}; i++)); do
      if [ "${words[$i]}" = --snapshot ]; then i=$((i + 1)); continue; fi
      kept+=("${words[$i]}")
    done
    header_snapshot_options="${kept[*]}"
  fi
  return 0
}

header_snapshot_times() {
  local IFS=,
  echo "${header_times[*]}"
}

header_raw_picture() {
  LC_ALL=C printf 'snapshot_%07.3f.png' "${header_times[$1]}"
}
